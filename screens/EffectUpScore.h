#pragma once
// Counts a number text up (or down) to a new value over a few physics steps, with a pulse: the
// text grows and turns towards `colorEffect` for the first half, shrinks back for the second,
// and rests on its own colour and size at the end. Results pages and the top bar use it.

#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>

namespace qv {

class EffectUpScore final : public engine::ComponentOf<EffectUpScore> {
public:
    int timeEffect = 10;  // physics steps
    int runTime = 0;
    int timeHalfEffect = 5;
    glm::vec4 colorEffect{1.0f, 0.92f, 0.016f, 1.0f};
    int addSizeFont = 5;
    engine::Ref<engine::Text> myText;
    bool mesEffect = false;
    glm::vec4 oldColor{1.0f};
    float oldSize = 20.0f;
    float stepScore = 0.0f;
    glm::vec4 stepColor{0.0f};
    float stepSize = 0.0f;
    bool runUp = true;
    float scoreNew = 0.0f;
    float scoreRun = 0.0f;
    bool needFormat = false;       // short form with a unit letter
    bool needFormatComma = false;  // "," between groups of three digits

    void Awake() override;
    void FixedUpdate() override;

    // Counts from `oldScore` to `score`; with neither format flag the count starts from the
    // number the text shows and `oldScore` is ignored.
    void StartEffect(float score, bool beFormat, float oldScore, bool beFormatComma);

    void DeclareRefs(engine::RefVisitor& v) override {
        ENGINE_FIELDS(v, timeEffect, colorEffect, addSizeFont, myText);
    }

private:
    void ShowNumber();
    void StepPulse();
    void Finish();

    float pulseSize = 20.0f;  // the font size unrounded, so the pulse returns where it began
};

}  // namespace qv
