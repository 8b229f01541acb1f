#pragma once
// The resume count-down box: each StartCount puts a copy of the number template in the box,
// counting down from `numberBegin`; the number gives the time back and hides the box at its end.

#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <glm/vec3.hpp>

namespace qv {

class MessageTimeCount final : public engine::ComponentOf<MessageTimeCount> {
public:
    engine::Ref<engine::GameObject> effectTimeShow;  // the number template, set before each count
    glm::vec3 pointShow{0.0f, -35.0f, 0.0f};         // local position of the number
    int numberBegin = 3;
    engine::Ref<engine::Text> textStartIn;

    void StartCount();

    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, effectTimeShow, pointShow, numberBegin, textStartIn); }
};

}  // namespace qv
