#pragma once
// Widens a label's background with the length of its text: each frame the background becomes
// widthStart + widthPerUnit x (characters of the text) wide, and the text's rectangle follows it,
// keeping the margin measured when the component started. Characters are code points, never
// bytes, so a label in Russian or Chinese grows as much per letter as one in English.

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace qv {

class AutoScaleUILabel final : public engine::ComponentOf<AutoScaleUILabel> {
public:
    float widthStart = 100.0f;   // canvas units
    float widthPerUnit = 7.0f;   // canvas units per character
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::Text> myText;  // taken from this object at start
    float deltaWidth = 0.0f;     // background width minus text width, measured at start

    void Start() override;
    void Update() override;

    void DeclareRefs(engine::RefVisitor& v) override { v(background, myText); }
};

}  // namespace qv
