#pragma once
// Hides its object (a loading mark) on the first physics step at which `imageCheck` has a
// picture.

#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace qv {

class AutoDisableMe final : public engine::ComponentOf<AutoDisableMe> {
public:
    engine::Ref<engine::Image> imageCheck;

    void FixedUpdate() override {
        const engine::Image* image = imageCheck.Get();
        if (image && !image->sprite.empty()) gameObject().SetActive(false);
    }

    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, imageCheck); }
};

}  // namespace qv
