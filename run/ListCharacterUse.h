#pragma once
// The catalogue of heroes, boards and cloths, filled by the scene data. Its object survives scene
// loads; when it starts it publishes its lists into Modules, which every later scene reads.

#include "run/CharacterCloth.h"

#include "engine/core/World.h"

#include <vector>

namespace qv {

class ListCharacterUse final : public engine::ComponentOf<ListCharacterUse> {
public:
    std::vector<engine::Ref<engine::GameObject>> listHeroUse;
    // Each with a SkisController and an ItemAddHero.
    std::vector<engine::Ref<engine::GameObject>> listSkisUse;
    std::vector<CharacterCloth> characterCloths;

    void DeclareRefs(engine::RefVisitor& v) override { v(listHeroUse, listSkisUse, characterCloths); }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace qv
