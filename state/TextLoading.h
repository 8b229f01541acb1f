#pragma once
// TextLoading: a text whose base ("Loading" in the player's language, or a notice) is followed by
// zero to three full stops that step once a second: "Loading.", "Loading..", "Loading...",
// "Loading", and round again. CallStart (re)starts the cycle, the first step 0.25 s later; with
// needLocal false the text starts itself whenever it is shown, and it stops whenever it is
// hidden.

#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <string>

namespace qv {

class TextLoading final : public engine::ComponentOf<TextLoading> {
public:
    static constexpr float kFirstStepSeconds = 0.25f;
    static constexpr float kStepSeconds = 1.0f;
    static constexpr int kMaxDots = 3;

    engine::Ref<engine::Text> textLoading;
    std::string originText = "Loading";
    int numDots = 0;
    // True: the base text is the language table's "Loading" (taken at every CallStart), and only
    // a caller starts the cycle. False: the base text stays as set, and showing starts it.
    bool needLocal = true;

    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, textLoading, originText, needLocal); }
    const engine::MessageTable* Messages() const override;

    void CallStart();
    // One step of the dots; schedules the next one.
    void UpdateText();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qv
