#pragma once
// The enabled or disabled look of a button (the run's pause button): whether it takes taps, and
// the colours of its background and of its caption and icon, both set on the scene.

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>

namespace qv {

class ButtonStatus final : public engine::ComponentOf<ButtonStatus> {
public:
    engine::Ref<engine::Image> myBackground;
    engine::Ref<engine::Text> myText;   // may be absent
    engine::Ref<engine::Image> myIcon;  // may be absent
    glm::vec4 enableColorBackground{1.0f};
    glm::vec4 disableColorBackground{1.0f};
    glm::vec4 enableColorText{1.0f};
    glm::vec4 disableColorText{1.0f};

    void Enable() { Apply(true); }
    void Disable() { Apply(false); }

    void DeclareRefs(engine::RefVisitor& v) override {
        ENGINE_FIELDS(v, myBackground, myText, myIcon, enableColorBackground, disableColorBackground, enableColorText,
                      disableColorText);
    }

private:
    void Apply(bool enabled);
};

}  // namespace qv
