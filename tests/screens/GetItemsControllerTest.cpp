// The reward pop-up in the main scene: tiles popping in one after the other, the collect by hand
// or by itself, the flight and the close action, and a pop-up that replaces one still on show.
#include "screens/GetItemsController.h"

#include "state/Extend.h"

#include "tests/run/RunFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRectsDump.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

const std::vector<Award> kThree = {{10001, 10001, 1234}, {10002, 10002, 3}, {10003, 10003, 2}};
const std::vector<Award> kOne = {{20008, 20008, 3}};

class GetItemsControllerTest : public test::RunTest {
protected:
    void SetUp() override {
        test::RunTest::SetUp();
        if (HasFatalFailure()) return;
        root = Modules::containGetItem.Get();
        ASSERT_NE(root, nullptr);
        popup = root->GetComponent<GetItemsController>();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->itemPanel.Get(), nullptr);
        // The sounds heard, on sources of their own (the scene's holder comes with the loading scene).
        Modules::claimSound = engine::AudioClip::Silent("claimSound", 0.5f);
        Modules::getItemSound = engine::AudioClip::Silent("getItemSound", 0.5f);
        Modules::audioButton = engine::AudioClip::Silent("audioButton", 0.5f);
        engine::GameObject& speakers = World().CreateObject("Speakers");
        Modules::audioSource.clear();
        for (int i = 0; i < 8; ++i) Modules::audioSource.emplace_back(&speakers.AddComponent<engine::AudioSource>());
    }

    // What the callers do: show the root, then the list. The returned counter counts the close
    // action's runs.
    std::shared_ptr<int> Show(const std::vector<Award>& awards, bool automatic) {
        auto closes = std::make_shared<int>(0);
        root->SetActive(true);
        popup->ShowItems(awards, [closes] { ++*closes; }, automatic);
        shownAt = World().time().time;
        return closes;
    }

    // Frames of 0.02 s until `seconds` after the last Show.
    void StepTo(double seconds) {
        while (World().time().time - shownAt < seconds - 1e-6) Driver().StepFrames(1, kStep);
    }

    int Plays(std::string_view clip) {
        const auto* mixer = World().GetService<engine::AudioService>()->recording();
        return static_cast<int>(std::count_if(mixer->plays().begin(), mixer->plays().end(),
                                              [&](const auto& play) { return play.clip == clip; }));
    }

    std::vector<engine::GameObject*> Tiles() const {
        std::vector<engine::GameObject*> tiles;
        const engine::Transform& row = popup->itemPanel->transform();
        for (int i = 0; i < row.childCount(); ++i) tiles.push_back(&row.GetChild(i)->gameObject());
        return tiles;
    }

    static engine::GameObject* Part(engine::GameObject& tile, std::string_view name) {
        engine::Transform* found = Extend::FindInAllChild(tile.transform(), name);
        return found ? &found->gameObject() : nullptr;
    }

    engine::GameObject* root = nullptr;
    GetItemsController* popup = nullptr;
    double shownAt = 0.0;
};

TEST_F(GetItemsControllerTest, ThreeTilesPopInAFifthOfASecondApartAndCollectThemselvesAfterOnePointFourSeconds) {
    const int itemSoundsBefore = Plays("getItemSound");
    const auto closes = Show(kThree, true);
    const std::vector<engine::GameObject*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_FALSE(popup->getItemBtn->activeSelf());  // collects by itself
    const auto popScale = [&](int i) { return Part(*tiles[static_cast<std::size_t>(i)], "AllGameObject")->transform().localScale().x; };

    struct Moment {
        double at;
        int popping;   // tiles whose pop-in has begun
        bool flying;   // the collect has started
    };
    for (const Moment m : {Moment{0.36, 0, false}, Moment{0.44, 1, false}, Moment{0.56, 1, false},
                           Moment{0.64, 2, false}, Moment{0.76, 2, false}, Moment{0.84, 3, false},
                           Moment{1.36, 3, false}, Moment{1.44, 3, true}}) {
        StepTo(m.at);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(popScale(i) > 0.0f, i < m.popping) << "tile " << i << " at " << m.at << " s";
        }
        EXPECT_EQ(Plays("getItemSound") - itemSoundsBefore, m.popping) << m.at << " s";
        EXPECT_EQ(popup->beGet, m.flying) << m.at << " s";
    }
    // Popped in: the burst, then the glow and the ring.
    EXPECT_TRUE(Part(*tiles[0], "FxFly")->activeSelf());
    EXPECT_TRUE(Part(*tiles[0], "Cicle")->activeSelf());
    EXPECT_EQ(Plays("claimSound"), 1);

    // The last tile leaves at 1.8 s and lands at 2.4 s; the pop-up closes 0.2 s later.
    StepTo(2.56);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(*closes, 0);
    StepTo(2.64);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(*closes, 1);
    StepTo(4.0);
    EXPECT_EQ(*closes, 1);
}

TEST_F(GetItemsControllerTest, EachTileShowsItsIconAndItsCountWithCommasAndAnUnknownIconThePlaceholder) {
    engine::log::Capture log;
    Show({{10001, 10001, 1234567}, {77777, 77777, 5}}, false);
    const std::vector<engine::GameObject*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(Part(*tiles[0], "count")->GetComponent<engine::Text>()->text, "1,234,567");
    EXPECT_EQ(Part(*tiles[0], "icon")->GetComponent<engine::Image>()->sprite.name, "icon_coin");
    EXPECT_EQ(Part(*tiles[1], "icon")->GetComponent<engine::Image>()->sprite.name, "icon_placeholder");
    EXPECT_TRUE(log.Contains("icon 77777 has no row"));
    EXPECT_TRUE(popup->getItemBtn->activeSelf());
    EXPECT_EQ(popup->collectTxt->text, "Collect");
}

TEST_F(GetItemsControllerTest, ASingleAutomaticTileCollectsAfterOneSecondAndClosesAfterItsFlight) {
    const auto closes = Show(kOne, true);
    StepTo(0.96);
    EXPECT_FALSE(popup->beGet);
    StepTo(1.04);
    EXPECT_TRUE(popup->beGet);
    StepTo(1.76);  // landed at 1.6 s
    EXPECT_EQ(*closes, 0);
    StepTo(1.84);
    EXPECT_EQ(*closes, 1);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(GetItemsControllerTest, TappingCollectTwiceSendsTheTilesOnceWithOneClaimSound) {
    const auto closes = Show(kThree, false);
    StepTo(1.0);
    const int buttonSounds = Plays("audioButton");
    popup->OnClickGetItem(true);
    StepTo(1.1);
    popup->OnClickGetItem(true);
    EXPECT_EQ(Plays("audioButton") - buttonSounds, 2);
    EXPECT_EQ(Plays("claimSound"), 1);
    StepTo(1.0 + 1.0 + 0.16);  // the last lands 0.4 + 0.6 s after the first tap
    EXPECT_EQ(*closes, 0);
    StepTo(1.0 + 1.0 + 0.24);
    EXPECT_EQ(*closes, 1);
}

TEST_F(GetItemsControllerTest, AnEmptyListClosesAtOnceAndRunsItsCloseAction) {
    const auto closes = Show({}, true);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(*closes, 1);
    StepTo(3.0);
    EXPECT_EQ(*closes, 1);
}

TEST_F(GetItemsControllerTest, ANewListEndsTheOneOnShowOnceAndItsOldTimersTouchNothing) {
    // Replaced while its tiles pop in (before its automatic collect) and while they fly.
    for (const double replacedAt : {1.0, 1.5}) {
        SCOPED_TRACE(replacedAt);
        const auto first = Show(kThree, true);
        StepTo(replacedAt);
        const auto second = Show(kOne, false);
        EXPECT_EQ(*first, 1) << "the first caller's close action ran when it was replaced";
        StepTo(4.0);  // past the old collect at 1.4 s, its landings and its close
        EXPECT_EQ(*first, 1);
        EXPECT_EQ(*second, 0);
        EXPECT_TRUE(root->activeSelf());
        EXPECT_FALSE(popup->beGet);
        ASSERT_EQ(Tiles().size(), 1u);
        EXPECT_TRUE(Tiles()[0]->activeSelf());
        popup->OnClickGetItem(true);
        StepTo(5.0);
        EXPECT_EQ(*second, 1);
        EXPECT_EQ(*first, 1);
    }
}

TEST_F(GetItemsControllerTest, ThePopUpTakesThePressesMeantForTheMenuUnderIt) {
    const auto reachable = [&](std::string_view path) {
        for (const auto& widget : engine::UiRectsDump(World(), "unused").Collect()) {
            if (widget.path == path) return widget.reachable;
        }
        return false;
    };
    constexpr std::string_view kPlay = "MainGame/CanvasMainGame/ContainUIMenu/ButtonPlay";
    Driver().StepFrames(1, kStep);
    EXPECT_TRUE(reachable(kPlay));
    Show(kOne, false);
    Driver().StepFrames(1, kStep);
    EXPECT_FALSE(reachable(kPlay));
    EXPECT_TRUE(reachable("GetItem/GetItemCanvas/Panel/CollectBtn"));
}

}  // namespace
}  // namespace qv
