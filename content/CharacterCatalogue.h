#pragma once
// Builds the catalogue of heroes, cloths, boards and worn items from assets/: one hero template
// per cloth of the hero table (models/characters.json gives the skeleton, the body parts, each
// hero's body code and each cloth's colours; models/hero_template.json the collider and points),
// one board template per board of tuning/economy.json (models/boards.json gives each its
// colours), and the worn item models of models/items.json, each with an attach record for every
// hero body code. Prices and unlock items come from the hero table rows and the economy's board
// list, never from the model files.
//
// Everything hangs under one root carrying ListCharacterUse; the templates lie under its inactive
// child "Templates", so they take part in nothing until copied. Missing or malformed model data is
// logged, and the catalogue is built from what could be read.

#include "run/ListCharacterUse.h"

#include "engine/core/World.h"

#include <map>
#include <string>

namespace qv {

class CharacterCatalogue final {
public:
    struct Built {
        ListCharacterUse* list = nullptr;
        // Worn item templates by name: "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable", "PitCar".
        std::map<std::string, engine::Ref<engine::GameObject>> items;
    };

    // Builds the catalogue into `world`, reading from the world's assets folder and the loaded
    // tables (GameDatabase).
    static Built Build(engine::World& world);
};

}  // namespace qv
