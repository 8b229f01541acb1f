/*
 * Checks the heroes, boards and worn items that CharacterCatalogue builds against the JSON tables
 * under assets. The fixture prepares a game database and the catalogue in a sandbox world and runs
 * one frame, after which the tests read the shared lists in Modules. Some tests compare ids and
 * prices with the tables, others walk the model trees for colours, colliders and bones. The attach
 * tests go a step further: they make live heroes from the templates and put items on and off
 * through Modules.
 */
#include "content/CharacterCatalogue.h"

#include "run/CheckUseSkis.h"
#include "run/HeroController.h"
#include "run/ItemAddHero.h"
#include "run/MagnetController.h"
#include "run/SkisController.h"
#include "state/Extend.h"
#include "state/GameDatabase.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {
namespace {

// The tables nest the family name twice: ("hero.json", "hero", "Hero") reads hero, then Hero, then
// HeroInfo. The rows are returned as a value because the document they come from ends with this
// function; a missing key throws.
nlohmann::json Rows(const char* file, const char* table, const char* family) {
    std::ifstream in(std::string(QV_SOURCE_DIR "/assets/json/") + file);
    const auto document = nlohmann::json::parse(in);
    return document.at(table).at(family).at(std::string(family) + "Info");
}

// Every mesh colour under `object`, in tree order: a look's fingerprint.
void Colours(engine::Transform& object, std::vector<glm::vec4>& out) {
    // An object without a renderer or a material adds nothing, so the result depends on the
    // coloured parts and their order.
    if (auto* renderer = object.gameObject().GetComponent<engine::MeshRenderer>()) {
        if (renderer->sharedMaterial()) out.push_back(renderer->sharedMaterial()->color);
    }
    // A parent's colour comes before those of its children, and children go by index, so two trees
    // built alike give lists that can be compared element by element.
    for (int i = 0; i < object.childCount(); ++i) Colours(*object.GetChild(i), out);
}

// The first attach record of a model for a body code, or null.
const SetupItemBody* RecordFor(const ItemAddHero& attach, const std::string& codeBody) {
    for (const SetupItemBody& entry : attach.setupItem) {
        // The pointer leads into attach.setupItem, so it is good only as long as that component
        // and its list stay unchanged.
        if (entry.codeBody == codeBody) return &entry;
    }
    return nullptr;
}

// Each test gets a catalogue built from the real assets, not from test data, so a change to those
// files can fail these tests.
class CharacterCatalogueTest : public test::GameTest {
protected:
    void SetUp() override {
        // The order of this setup matters: the asset folder is set before the database and the
        // catalogue that are to use it, and the frame comes last.
        sandbox.World().paths().assetsDir = QV_SOURCE_DIR "/assets";
        sandbox.World().CreateObject("GameDatabase").AddComponent<GameDatabase>().Init();
        built = CharacterCatalogue::Build(sandbox.World());
        sandbox.Driver().StepFrame();  // Start publishes the lists
    }
    // Holds the worn-item templates by name; the heroes and boards are read from the lists in
    // Modules instead.
    CharacterCatalogue::Built built;
};

TEST_F(CharacterCatalogueTest, EveryHeroRowHasAClothWithAHeroModelAndTheReverse) {
    std::set<int> rows;
    for (const auto& row : Rows("hero.json", "hero", "Hero")) rows.insert(row.at("id").get<int>());
    std::set<int> cloths;
    for (const CharacterCloth& cloth : Modules::listHeroCloth) {
        // insert reports false for an id already present. Comparing the sets alone would hide a
        // cloth that is listed twice.
        EXPECT_TRUE(cloths.insert(cloth.id).second) << "cloth listed twice: " << cloth.id;
        ASSERT_TRUE(cloth.model) << cloth.id;
        EXPECT_NE(cloth.model->GetComponent<HeroController>(), nullptr) << cloth.id;
    }
    // Equality checks both directions at once: a row without a cloth and a cloth without a row
    // each make the sets differ.
    EXPECT_EQ(cloths, rows);
    // One hero template per hero, seven heroes.
    EXPECT_EQ(Modules::listHeroUse.size(), 7u);
}

TEST_F(CharacterCatalogueTest, EverySkisRowHasABoardTemplateAndTheReverse) {
    std::set<std::string> rows;
    for (const auto& row : Rows("skis.json", "skis", "Skis")) rows.insert(row.at("skisId").get<std::string>());
    std::set<std::string> boards;
    for (const auto& board : Modules::listSkisUse) {
        ASSERT_TRUE(board);
        const auto* skis = board->GetComponent<SkisController>();
        ASSERT_NE(skis, nullptr) << board->name();
        // As with the cloths, a repeated board id is caught here, since the set comparison at the
        // end cannot see it.
        EXPECT_TRUE(boards.insert(skis->idSkis).second) << skis->idSkis;
        EXPECT_NE(board->GetComponent<ItemAddHero>(), nullptr);
        const auto* magnet = board->GetComponent<MagnetController>();
        ASSERT_NE(magnet, nullptr);
        // A board carries its own kind of magnet. The test of worn items below expects the other
        // two kinds on "Magnet" and "ShoeLeft".
        EXPECT_EQ(magnet->typeMagnet, TypeMagnet::hoverboard);
    }
    EXPECT_EQ(boards, rows);
}

TEST_F(CharacterCatalogueTest, PricesComeFromTheHeroRowsAndTheEconomyBoards) {
    for (const auto& row : Rows("hero.json", "hero", "Hero")) {
        const int id = row.at("id").get<int>();
        const auto cloth = std::find_if(Modules::listHeroCloth.begin(), Modules::listHeroCloth.end(),
                                        [id](const CharacterCloth& c) { return c.id == id; });
        // Stops before cloth is dereferenced; an id without a cloth would otherwise read past the
        // end of the list.
        ASSERT_NE(cloth, Modules::listHeroCloth.end());
        const auto* hero = cloth->model->GetComponent<HeroController>();
        // A hero's price is a list with a single entry, built from unlockId and unlockCount.
        ASSERT_EQ(hero->unLockItems.size(), 1u);
        EXPECT_EQ(hero->unLockItems[0].itemId, row.at("unlockId").get<int>()) << id;
        EXPECT_EQ(hero->unLockItems[0].count, row.at("unlockCount").get<int>()) << id;
        // The same unlockCount also appears as a plain number: a count of 10 must give a costHero
        // of 10.0.
        EXPECT_FLOAT_EQ(hero->costHero, row.at("unlockCount").get<float>());
        EXPECT_EQ(hero->unlockDesc, row.at("unlockDesc").get<std::string>());
    }
    // Board prices are taken from this tuning file, whereas the board ids in the previous test
    // come from skis.json.
    std::ifstream in(QV_SOURCE_DIR "/assets/tuning/economy.json");
    const auto economy = nlohmann::json::parse(in);
    for (const auto& entry : economy.at("boards")) {
        const std::string code = entry.at("idSkis").get<std::string>();
        // The parameter's type is deduced, so the call inside needs the word template before
        // GetComponent for the compiler to read the angle brackets as arguments.
        const auto board = std::find_if(Modules::listSkisUse.begin(), Modules::listSkisUse.end(), [&](const auto& b) {
            return b->template GetComponent<SkisController>()->idSkis == code;
        });
        ASSERT_NE(board, Modules::listSkisUse.end());
        const auto* skis = (*board)->GetComponent<SkisController>();
        EXPECT_FLOAT_EQ(skis->costSkis, entry.at("costSkis").get<float>()) << code;
        // Stops on a different length, so the loop below can use one index for both lists.
        ASSERT_EQ(skis->unLockItems.size(), entry.at("unLockItems").size()) << code;
        for (std::size_t i = 0; i < skis->unLockItems.size(); ++i) {
            EXPECT_EQ(skis->unLockItems[i].itemId, entry.at("unLockItems")[i].at("itemId").get<int>());
            EXPECT_EQ(skis->unLockItems[i].count, entry.at("unLockItems")[i].at("count").get<int>());
        }
    }
}

TEST_F(CharacterCatalogueTest, EveryClothAndEveryBoardLooksDistinct) {
    std::set<std::vector<float>> looks;
    // Turns a look into plain floats, because std::set needs an ordering and glm vectors have no
    // operator<. Alpha is left out, so two looks that differ in transparency alone count as the
    // same.
    auto key = [](engine::Transform& t) {
        std::vector<glm::vec4> colours;
        Colours(t, colours);
        std::vector<float> flat;
        for (const glm::vec4& c : colours) flat.insert(flat.end(), {c.r, c.g, c.b});
        return flat;
    };
    for (const CharacterCloth& cloth : Modules::listHeroCloth) {
        // For a hero only the "Model" branch is compared, so other parts hung on the template do
        // not make two cloths look different.
        EXPECT_TRUE(looks.insert(key(cloth.model->transform().Find("Model")->gameObject().transform())).second) << cloth.id;
    }
    // Boards have a set of their own: they must differ from each other, not from the heroes.
    std::set<std::vector<float>> boardLooks;
    for (const auto& board : Modules::listSkisUse) EXPECT_TRUE(boardLooks.insert(key(board->transform())).second) << board->name();
}

TEST_F(CharacterCatalogueTest, TheHeroTemplateHasOneUnitBoxColliderOnTheHeroLayer) {
    for (const CharacterCloth& cloth : Modules::listHeroCloth) {
        engine::GameObject& hero = *cloth.model;
        const auto* body = hero.GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->freezeRotation);
        const auto* controller = hero.GetComponent<HeroController>();
        ASSERT_TRUE(controller->myCollider);
        engine::Transform& collider = controller->myCollider->transform();
        EXPECT_NE(collider.gameObject().GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_EQ(collider.gameObject().layerName(), "RNQ-Hero");
        // The collider's size is set by its object's scale, so this is the box in units: 1.2 wide,
        // 3 high and 1 deep.
        EXPECT_EQ(collider.localScale(), glm::vec3(1.2f, 3.0f, 1.0f));
        EXPECT_EQ(collider.localPosition(), glm::vec3(0.0f, 1.5f, 0.0f));  // the box spans the feet to 3 units up
        // The ray starts at half the height of the box, the same 1.5 as the centre of the
        // collider.
        EXPECT_EQ(controller->pointCheckRay->transform().localPosition(), glm::vec3(0.0f, 1.5f, 0.0f));
        // The only collider of the hero.
        int colliders = 0;
        // Held in a std::function because the lambda calls itself by name, which one declared with
        // auto could not do.
        std::function<void(engine::Transform&)> count = [&](engine::Transform& t) {
            // The lookup goes by the base type Collider, although the collider checked above is a
            // BoxCollider.
            if (t.gameObject().GetComponent<engine::Collider>()) ++colliders;
            for (int i = 0; i < t.childCount(); ++i) count(*t.GetChild(i));
        };
        count(hero.transform());
        EXPECT_EQ(colliders, 1) << cloth.id;
    }
}

// Checks each worn item and each board against each cloth. The code that attaches them needs a
// record for the body code and a bone of the recorded name, and a gap in either would show for
// just one combination.
TEST_F(CharacterCatalogueTest, EveryWornItemAttachesToABoneOfEveryHeroBody) {
    std::set<std::string> bodies;
    for (const CharacterCloth& cloth : Modules::listHeroCloth) bodies.insert(cloth.model->GetComponent<HeroController>()->codeBody);
    // The cloths outnumber or equal the bodies; the set merges cloths that share a body code.
    EXPECT_EQ(bodies.size(), 7u);  // one body code per hero

    std::vector<engine::Ref<engine::GameObject>> models;
    for (const char* name : {"ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable", "PitCar"}) {
        // Checked first so that a missing item fails under its name and at() does not throw.
        ASSERT_TRUE(built.items.count(name)) << name;
        models.push_back(built.items.at(name));
    }
    // Boards are attached through the same kind of record as the items, so they go through the
    // same loop.
    models.insert(models.end(), Modules::listSkisUse.begin(), Modules::listSkisUse.end());
    for (const auto& model : models) {
        const auto* attach = model->GetComponent<ItemAddHero>();
        ASSERT_NE(attach, nullptr) << model->name();
        for (const CharacterCloth& cloth : Modules::listHeroCloth) {
            const auto* hero = cloth.model->GetComponent<HeroController>();
            const SetupItemBody* record = RecordFor(*attach, hero->codeBody);
            ASSERT_NE(record, nullptr) << model->name() << " on " << hero->codeBody;
            // The bone is looked for under the animated model, not under the whole hero, so a bone
            // name that exists elsewhere on the hero does not satisfy the check.
            EXPECT_NE(Extend::FindInAllChild(hero->aniHero->transform(), record->nameBoneAdd), nullptr) << record->nameBoneAdd;
        }
    }
    EXPECT_EQ(built.items.at("Magnet")->GetComponent<MagnetController>()->typeMagnet, TypeMagnet::magnet);
    EXPECT_EQ(built.items.at("ShoeLeft")->GetComponent<MagnetController>()->typeMagnet, TypeMagnet::sneaker);
    // The hoverbike test below dereferences this child without looking again.
    ASSERT_NE(built.items.at("Cable")->transform().Find("SpeedEffect"), nullptr);
}

class AttachTest : public CharacterCatalogueTest {
protected:
    // Makes a live copy in the sandbox world, so attaching items leaves the shared template as it
    // was. An unknown id throws, as a reference cannot say "none".
    engine::GameObject& Hero(int clothId) {
        for (const CharacterCloth& cloth : Modules::listHeroCloth) {
            if (cloth.id == clothId) return sandbox.World().Instantiate(*cloth.model);
        }
        throw std::runtime_error("no cloth");
    }
};

TEST_F(AttachTest, AnItemIsAttachedToItsBoneUnderItsNameAndRemovedByName) {
    engine::GameObject& hero = Hero(30001);
    const std::string body = hero.GetComponent<HeroController>()->codeBody;
    const engine::GameObject& magnetTemplate = *built.items.at("Magnet");
    // Relies on a record for each body, which the test of worn items checks.
    const SetupItemBody& record = *RecordFor(*magnetTemplate.GetComponent<ItemAddHero>(), body);

    engine::GameObject* magnet = Modules::SetModelUseItem(hero.transform(), body, &magnetTemplate, "Magnet", true);
    ASSERT_NE(magnet, nullptr);
    EXPECT_EQ(magnet->name(), "Magnet");
    EXPECT_EQ(magnet->transform().parent()->gameObject().name(), record.nameBoneAdd);
    EXPECT_EQ(magnet->transform().localPosition(), record.localPoint);
    EXPECT_TRUE(magnet->activeInHierarchy());

    // "X99" has no record, so the call returns null; this is how callers learn that an item does
    // not fit a body.
    EXPECT_EQ(Modules::SetModelUseItem(hero.transform(), "X99", &magnetTemplate, "Magnet", true), nullptr);

    Modules::RemoveModelUseItem(hero.transform(), "Magnet");
    // The search waits for a frame to pass, so the removal need not be complete the moment the
    // call returns.
    sandbox.Driver().StepFrame();
    EXPECT_EQ(Extend::FindInAllChild(hero.transform(), "Magnet"), nullptr);
}

TEST_F(AttachTest, TheHoverbikeShowsItsSpeedEffectOnlyUnderTheBoardHeadStart) {
    engine::GameObject& hero = Hero(30003);
    const std::string body = hero.GetComponent<HeroController>()->codeBody;
    // Both rounds use the same hero and the same name. The check goes through the returned
    // pointer, so it looks at the bike just attached and not at one found by name.
    for (const bool headStart : {false, true}) {
        // Must be set before the attach: no frame runs before the effect is checked, so the flag
        // has to take effect within SetModelUseItem.
        Modules::skisSkillHeadStart = headStart;
        engine::GameObject* bike = Modules::SetModelUseItem(hero.transform(), body, built.items.at("Cable").Get(), "Cable", true);
        ASSERT_NE(bike, nullptr);
        EXPECT_EQ(bike->transform().Find("SpeedEffect")->gameObject().activeSelf(), headStart);
    }
}

TEST_F(AttachTest, TheSpareBoardLeavesTheBackWhileABoardIsRidden) {
    // Set before the hero is made, so the player already owns boards when the spare one is first
    // considered.
    Modules::totalSkis = 3;
    engine::GameObject& hero = Hero(30002);
    const std::string body = hero.GetComponent<HeroController>()->codeBody;
    engine::Transform* spare = Extend::FindInAllChild(hero.transform(), "SpareSkis");
    ASSERT_NE(spare, nullptr);
    sandbox.Driver().StepFor(0.05);  // a few physics steps
    EXPECT_TRUE(spare->gameObject().activeSelf());
    // The name "Skis" differs from "SpareSkis", and spare still points to the board on the back,
    // not to the one now ridden.
    ASSERT_NE(Modules::SetModelUseItem(hero.transform(), body, Modules::listSkisUse[2].Get(), "Skis", true), nullptr);
    // Gives the hero the same short time as before the first check, so the two readings differ
    // only by the board that was added.
    sandbox.Driver().StepFor(0.05);
    EXPECT_FALSE(spare->gameObject().activeSelf());
}

}  // namespace
}  // namespace qv
