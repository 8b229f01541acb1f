#pragma once
// One cloth variant of a hero: its cloth id (30001 to 39999) and the hero template wearing it,
// which carries the hero's catalogue values.

#include "engine/core/World.h"

#include <utility>

namespace qv {

struct CharacterCloth final {
    CharacterCloth() = default;
    CharacterCloth(int _id, engine::Ref<engine::GameObject> _model) : id(_id), model(std::move(_model)) {}

    int id = 0;
    engine::Ref<engine::GameObject> model;

    void DeclareRefs(engine::RefVisitor& v) { v(model); }
};

}  // namespace qv
