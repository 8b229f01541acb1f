// The loading scene's resource holder: what it hands to Modules and AllLanguages, and that it and
// its pickup templates outlive the loading scene.
#include "content/GameScenes.h"
#include "content/ResourceHolderBuilder.h"

#include "online/LoadListEnemy.h"
#include "run/BarrierController.h"
#include "run/CreatePoolTerrains.h"
#include "state/AllLanguages.h"
#include "state/ListResourcesGame.h"
#include "state/Modules.h"

#include "tests/support/TempFolder.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using namespace qv;

namespace {

// Gives each test the real assets and generated sounds with the scenes registered. No scene is
// loaded yet, so a test can look at Modules before and after the holder's first frame, or build a
// holder by hand.
class ResourceHolderTest : public qv::test::GameTest {
protected:
    void SetUp() override {
        auto& paths = sandbox.World().paths();
        paths.assetsDir = std::filesystem::path(QV_SOURCE_DIR) / "assets";
        paths.generatedDir = QV_GENERATED_DIR;
        GameScenes::Register(sandbox.World());
    }

    // Runs frames until the main scene is active (the pool's build decides how many).
    void RunIntoTheMainScene() {
        auto& world = sandbox.World();
        // Expects the loading scene to be loaded, as the pool is read here. The limit follows the
        // pool's size: 50 objects would allow 50 * 2 + 200 = 300 frames before the check below
        // fails.
        const int limit = Modules::poolTerrains->totalObject * 2 + 200;
        for (int i = 0; i < limit && world.activeSceneName() != GameScenes::kMainScene; ++i) {
            sandbox.Driver().StepFrames(1, 0.02);
        }
        ASSERT_EQ(world.activeSceneName(), GameScenes::kMainScene);
    }
};

TEST_F(ResourceHolderTest, TheFirstFrameHandsEveryClipListAndIconToModules) {
    // Starts capturing before the load, so the check at the end of the test covers the building of
    // the scene as well as its first frame.
    const engine::log::Capture log;
    ASSERT_TRUE(sandbox.World().LoadSceneNow(GameScenes::kLoadingScene));
    EXPECT_TRUE(Modules::listChallenge.empty());  // handed over when the holder starts
    // The holder's start runs in this frame and fills the Modules lists, so everything below
    // depends on it.
    sandbox.Driver().StepFrame();

    auto* holder = sandbox.World().FindObjectOfType<ListResourcesGame>(true);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(Modules::listResources.Get(), &holder->gameObject());
    EXPECT_NE(holder->gameObject().GetComponent<LoadListEnemy>(), nullptr);

    // Each clip is the generated sound of its own name, shared with the holder.
#define QV_EXPECT_CLIP(clip)                                 \
    ASSERT_TRUE(Modules::clip) << #clip;                     \
    EXPECT_EQ(Modules::clip->name(), #clip);                 \
    EXPECT_GT(Modules::clip->length(), 0.0f) << #clip;       \
    EXPECT_EQ(Modules::clip, holder->clip);
    // The list macro applies the check to each clip field it names. The field's own name, turned
    // into a string, is the expected clip name, so a clip added to the list is checked with no
    // change here.
    QV_RESOURCE_CLIPS(QV_EXPECT_CLIP)
#undef QV_EXPECT_CLIP
    EXPECT_EQ(Modules::audioSource.size(), static_cast<std::size_t>(ResourceHolderBuilder::kDefaultSourceCount));
    for (const auto& source : Modules::audioSource) EXPECT_TRUE(source);

    // The letters A to Z, each with its own template; six collect-item pickups with icons; the
    // event item 20008.
    ASSERT_EQ(Modules::listChallenge.size(), 26u);
    // A set keeps one entry per distinct address, so it reaches 26 only if no two letters share a
    // template.
    std::set<const engine::GameObject*> letterModels;
    for (std::size_t i = 0; i < 26; ++i) {
        // Index 0 gives "A" and index 25 gives "Z", so the order matters as well as the content.
        EXPECT_EQ(Modules::listChallenge[i].value, std::string(1, static_cast<char>('A' + i)));
        ASSERT_TRUE(Modules::listChallenge[i].model) << i;
        letterModels.insert(Modules::listChallenge[i].model.Get());
        const auto* renderer = Modules::listChallenge[i].model->GetComponentInChildren<engine::MeshRenderer>(true);
        ASSERT_NE(renderer, nullptr);
        // The texture follows from the letter: the entry with value "C" needs "letter_C". A
        // template with the wrong letter's look fails here even if its value is right.
        EXPECT_EQ(renderer->sharedMaterial()->textureName, "letter_" + Modules::listChallenge[i].value);
    }
    EXPECT_EQ(letterModels.size(), 26u);
    ASSERT_EQ(Modules::listMissions.size(), 6u);
    for (const auto& mission : Modules::listMissions) {
        EXPECT_FALSE(mission.icon.empty());
        EXPECT_TRUE(mission.model);
    }
    ASSERT_EQ(Modules::listItem.size(), 1u);
    EXPECT_EQ(Modules::listItem[0].id, 20008);
    EXPECT_TRUE(Modules::listItem[0].model);
    EXPECT_EQ(Modules::listIconItem.size(), 6u);
    EXPECT_EQ(Modules::listIconBonus.size(), 5u);
    EXPECT_EQ(Modules::iconHeadStart.name, "icon_headstart");
    EXPECT_FALSE(Modules::iconAvatarNull.empty());

    // Eleven languages: flags and both font slots as the language table names them.
    ASSERT_EQ(AllLanguages::listIconLang.size(), 11u);
    // The expected names come from the language table itself, so the test checks that both lists
    // keep the table's order, index by index.
    const auto flags = AllLanguages::Table().listIconLang();
    const auto fontsB = AllLanguages::Table().listFontLangB();
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(AllLanguages::listIconLang[i].name, flags[i]);
        EXPECT_EQ(AllLanguages::listFontLangB[i].name, fontsB[i]);
    }
    EXPECT_EQ(AllLanguages::listFontLangA.size(), 11u);

    ASSERT_TRUE(holder->textWaitAMoment);
    // Text and font are both looked up with the current language index, so the label has to match
    // whichever language is active.
    EXPECT_EQ(holder->textWaitAMoment->text, AllLanguages::Text("menuWaitMoment", Modules::indexLanguage));
    EXPECT_EQ(holder->textWaitAMoment->font, AllLanguages::FontB(Modules::indexLanguage));
    EXPECT_EQ(sandbox.World().settings().targetFrameRate, ListResourcesGame::kTargetFrameRate);
    EXPECT_EQ(sandbox.World().settings().vSyncCount, 0);
    EXPECT_FALSE(log.Contains("has no look"));
}

TEST_F(ResourceHolderTest, TheHolderAndItsTemplatesOutliveTheLoadingScene) {
    ASSERT_TRUE(sandbox.World().LoadSceneNow(GameScenes::kLoadingScene));
    // The lists are filled in this frame. It runs before the scene change so that what is checked
    // afterwards was handed over by the loading scene's holder.
    sandbox.Driver().StepFrame();
    RunIntoTheMainScene();
    sandbox.Driver().StepFrame();
    // These references have to point at live objects after the change; a filled list alone would
    // not show that its templates survived.
    EXPECT_TRUE(Modules::listResources);
    ASSERT_FALSE(Modules::listChallenge.empty());
    EXPECT_TRUE(Modules::listChallenge.front().model);
    EXPECT_TRUE(Modules::listMissions.front().model);
    for (const auto& source : Modules::audioSource) EXPECT_TRUE(source);
    // The templates wait under an inactive shelf, while a copy of one is shown.
    const engine::GameObject& letter = *Modules::listChallenge.front().model;
    // The template's own flag stays on and only its parent hides it. Switching off the template
    // itself would carry over to its copies.
    EXPECT_TRUE(letter.activeSelf());
    EXPECT_FALSE(letter.activeInHierarchy());
    // No parent is given, so the copy lands outside the inactive shelf and its own active flag is
    // enough to show it.
    engine::GameObject& copy = sandbox.World().Instantiate(letter);
    EXPECT_TRUE(copy.activeInHierarchy());
}

TEST_F(ResourceHolderTest, MovingTrainsSoundTheGeneratedHorn) {
    ASSERT_TRUE(sandbox.World().LoadSceneNow(GameScenes::kLoadingScene));
    int trains = 0;
    for (auto* barrier : sandbox.World().FindObjectsOfType<BarrierController>(true)) {
        // Barriers without a horn are passed over, so the loop alone would succeed with no trains
        // at all; the count after it rules that out.
        if (!barrier->audioHorn) continue;
        ++trains;
        EXPECT_EQ(barrier->audioHorn->name(), "audioHorn");
    }
    EXPECT_GT(trains, 0);
}

TEST_F(ResourceHolderTest, ABrokenResourceFileLeavesTheListsEmptyAndSaysSo) {
    const engine::log::Capture log;
    qv::test::TempFolder assets;
    // Only the scene folder is made, so the language table is absent altogether while the resource
    // file exists but cannot be parsed.
    std::filesystem::create_directories(assets.Path() / "scene");
    {
        // The text breaks off after the number, leaving its brackets open. The unnamed stream is
        // destroyed at the end of the statement, which closes the file and writes it out before
        // Build reads it.
        std::ofstream(assets.Path() / "scene" / "resources.json") << "{\"listChallenge\": [ {\"value\": \"A\", \"model\": 3";
    }
    engine::GameObject& holder = sandbox.World().CreateObject("Holder");
    // Build is called directly with the temporary folder, so no scene load is needed and the
    // result can be inspected at once.
    ListResourcesGame& resources = ResourceHolderBuilder::Build(sandbox.World(), holder, assets.Path());
    EXPECT_TRUE(resources.listChallenge.empty());
    EXPECT_TRUE(resources.listIconLang.empty());
    // Each of the two failures has to be logged under its own file, so one message cannot stand
    // for both.
    EXPECT_TRUE(log.Contains("scene/resources"));
    EXPECT_TRUE(log.Contains("lang/all_languages"));
}

}  // namespace
