#pragma once
// One cloth variant of a hero: its cloth id and the hero template wearing it.

#include "engine/core/World.h"

namespace qv {

struct CharacterCloth final {
    int id = 0;
    engine::Ref<engine::GameObject> model;

    void DeclareRefs(engine::RefVisitor& v) { v(model); }
};

}  // namespace qv
