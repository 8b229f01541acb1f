// The new-high-score page's set-up: its score, its hero and the hero's blob shadow.
#include "online/PageHighScore.h"

#include "run/CharacterCloth.h"
#include "run/ShadowFixed.h"
#include "state/Modules.h"

#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// The page shows a copy of a model found in Modules::listHeroCloth, so the fixture registers two
// models there, under ids 30001 and 30003, and a test picks one by its id.
class PageHighScoreTest : public qv::test::GameTest {
protected:
    void SetUp() override {
        auto& world = sandbox.World();
        shelf = &world.CreateObject("Shelf");
        // The models hang under an inactive parent, so neither counts as active in the hierarchy,
        // while the copy the page shows is expected to be active.
        shelf->SetActive(false);
        for (int id : {30001, 30003}) {
            engine::GameObject& hero = world.CreateObject("Hero" + std::to_string(id), &shelf->transform());
            hero.AddComponent<ShadowFixed>();
            Modules::listHeroCloth.emplace_back(id, hero);
        }
        page = &world.CreateObject("PageHighScore").AddComponent<PageHighScore>();
        shadowRoot = &world.CreateObject("ShadowsOfThePage");
    }

    // Gives the shown hero's shadow an instance, as its first ground hit would.
    engine::GameObject& CastShadow() {
        // CallStart must have shown a hero before this is called, since heroShow is dereferenced
        // here.
        auto* shadow = page->heroShow->GetComponent<ShadowFixed>();
        engine::GameObject& instance = sandbox.World().CreateObject("Shadow", &shadowRoot->transform());
        shadow->shadowShow = instance;
        return instance;
    }

    engine::GameObject* shelf = nullptr;
    engine::GameObject* shadowRoot = nullptr;
    PageHighScore* page = nullptr;
};

TEST_F(PageHighScoreTest, ANewShowingReplacesTheHeroAndTakesItsShadowAlong) {
    Modules::currentUseCloth = 30001;
    page->CallStart();
    ASSERT_TRUE(page->heroShow);
    EXPECT_EQ(page->heroShow->name(), "Hero30001(Clone)");
    EXPECT_TRUE(page->heroShow->activeInHierarchy());
    engine::GameObject& firstShadow = CastShadow();
    // Both references are taken before the second showing, because afterwards heroShow names the
    // new copy. A reference tests false once its object is destroyed.
    const engine::Ref<engine::GameObject> firstHero = page->heroShow;
    const engine::Ref<engine::GameObject> shadowRef = firstShadow;

    Modules::videoTryHero = 30003;  // a hero on trial is shown instead of the worn one
    page->CallStart();
    sandbox.Driver().StepFrame();  // destroys land at the end of the frame
    EXPECT_FALSE(firstHero);
    EXPECT_FALSE(shadowRef);
    ASSERT_TRUE(page->heroShow);
    EXPECT_EQ(page->heroShow->name(), "Hero30003(Clone)");
    EXPECT_EQ(page->calls, 2);
}

TEST_F(PageHighScoreTest, ARankedRunCountsScorePlusTwiceTheCoinsAndANormalOneTheBestScore) {
    Modules::totalScore = 4321.0f;
    Modules::scorePlayer = 1000.0f;
    Modules::coinPlayer = 70;
    Modules::gameType = GameType::Rank;
    page->CallStart();
    EXPECT_EQ(page->scoreShow, 1140);  // 1000 + 2 x 70
    // The mode is read at each CallStart, so the same page goes from 1140 to 4321 without being
    // rebuilt.
    Modules::gameType = GameType::Normal;
    page->CallStart();
    EXPECT_EQ(page->scoreShow, 4321);
}

TEST_F(PageHighScoreTest, AClothWithoutAModelShowsNoHero) {
    // SetUp lists models for 30001 and 30003 only, so 30999 finds none and heroShow stays empty.
    Modules::currentUseCloth = 30999;
    page->CallStart();
    EXPECT_FALSE(page->heroShow);
}

}  // namespace
