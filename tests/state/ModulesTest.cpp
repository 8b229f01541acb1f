/*
 * Checks the static game state that Modules holds: its reset to defaults, its references to scene
 * objects, and the links it builds from the settings. Because the state is static, the tests
 * change it directly, call ResetToStaticDefaults or ApplySettings, and compare the fields
 * afterwards.
 */
#include "state/Modules.h"

#include "online/PlayFabManager.h"
#include "online/PlayFabStatisticPlayer.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class ModulesTest : public test::GameTest {};

TEST_F(ModulesTest, ResetPutsEveryKindOfFieldBackToItsStaticDefault) {
    engine::GameObject& page = sandbox.World().CreateObject("ContainMainGame");
    // One field of each kind is moved off its default first: numbers, enums, lists, a scene
    // reference, a vector, an optional, an owned object and a table. Without this the checks would
    // pass even if the reset did nothing. Fields checked below but not set here only have their
    // default confirmed.
    Modules::totalKey = 0;
    Modules::totalScore = 5.0f;
    Modules::statusGame = StatusGame::over;
    Modules::gameType = GameType::Rank;
    Modules::listHeroClothUnlock = {30001, 30002};
    Modules::gameCountList.clear();
    Modules::containMainGame = &page;
    Modules::timeUsePower = {1.0f, 2.0f};
    Modules::currentPassPlayer = PlayFabStatisticPlayer{"Ann", "id", 10, 1, "", "US"};
    Modules::playFabManager = std::make_unique<PlayFabManager>();
    Modules::bag.BagInfo = {{1, 20006, 3}};
    SaveLoadData::SaveData("SaveCoin", "1", true);  // takes the device key

    Modules::ResetToStaticDefaults();

    EXPECT_EQ(Modules::totalKey, 10);  // 10 only until a profile load
    EXPECT_EQ(Modules::totalScore, 100.0f);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::gameType, GameType::Normal);
    EXPECT_EQ(Modules::listHeroClothUnlock, std::vector<int>{30001});
    EXPECT_EQ(Modules::gameCountList, (std::vector<int>{1, 3, 5, 7, 9}));
    EXPECT_EQ(Modules::listSkisUnlock, std::vector<std::string>{"001"});
    EXPECT_FALSE(Modules::containMainGame);
    EXPECT_EQ(Modules::timeUsePower, glm::vec2(5.0f, 10.0f));
    EXPECT_EQ(Modules::timeUseSkis, glm::vec2(10.0f, 12.0f));
    EXPECT_FALSE(Modules::currentPassPlayer);
    EXPECT_FALSE(Modules::playFabManager);
    EXPECT_TRUE(Modules::bag.BagInfo.empty());
    EXPECT_EQ(Modules::currentUseCloth, 30001);
    EXPECT_EQ(Modules::codeSkisUse, "001");
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(Modules::Position, -1);
    EXPECT_EQ(Modules::randomHero, -1);
    // Both times are in milliseconds: 4 x 3,600,000 = 14,400,000 and 6 x 3,600,000 = 21,600,000.
    EXPECT_EQ(Modules::freeTurntableTime, 14'400'000);  // 4 h
    EXPECT_EQ(Modules::boxOpenTime, 21'600'000);        // 6 h
    EXPECT_FLOAT_EQ(Modules::colorListLine.r, 235.0f / 255.0f);
    // The save above switched the key, so the reset has to cover SaveLoadData's static state as
    // well as that of Modules.
    EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::DefaultKey());
}

TEST_F(ModulesTest, AScenePointerReadsNullOnceItsObjectIsGone) {
    engine::GameObject& page = sandbox.World().CreateObject("ContainShopItem");
    Modules::containShopItem = &page;
    sandbox.World().Destroy(page);
    // The reference is read after a full frame, so the test does not promise that it is null
    // directly after Destroy.
    sandbox.Driver().StepFrame();
    EXPECT_FALSE(Modules::containShopItem);
}

TEST_F(ModulesTest, ScoreServerLinksJoinTheBaseWithExactlyOneSlash) {
    // No slash, one slash and two slashes at the end of the base must all give the same link.
    for (const char* base : {"http://127.0.0.1:8080", "http://127.0.0.1:8080/", "http://127.0.0.1:8080//"}) {
        sandbox.Settings().SetString(engine::settings::kScoreServerBaseAddress, base);
        // The links are worked out in ApplySettings, so changing a setting has no effect on them
        // until it is called.
        Modules::ApplySettings();
        EXPECT_EQ(Modules::linkPost, "http://127.0.0.1:8080/PostScoreQV.php") << base;
        EXPECT_EQ(Modules::linkGet, "http://127.0.0.1:8080/GetScoreQV.php") << base;
        EXPECT_EQ(Modules::linkGetCountry, "http://127.0.0.1:8080/GetScoreCountryQV.php") << base;
        EXPECT_EQ(Modules::linkGetDataMultiplayer, "http://127.0.0.1:8080/GetDataMultiplayerQV.php") << base;
        EXPECT_EQ(Modules::linkGetMissions, "http://127.0.0.1:8080/GetMissions.php") << base;
        EXPECT_EQ(Modules::linkGetChallenge, "http://127.0.0.1:8080/GetChallenge.php") << base;
    }
    // Without a base the links must be empty, not a bare "/PostScoreQV.php", so that an empty link
    // can stand for no server.
    sandbox.Settings().SetString(engine::settings::kScoreServerBaseAddress, "");
    Modules::ApplySettings();
    EXPECT_EQ(Modules::linkPost, "");
    EXPECT_EQ(Modules::linkGetChallenge, "");
    sandbox.Settings().SetString(engine::settings::kStoreAddress, "https://store.test/");
    Modules::ApplySettings();
    // The {0} stays in the link as a placeholder. The = and & inside the referrer are
    // percent-encoded as %3D and %26, which keeps them part of that one parameter.
    EXPECT_EQ(Modules::linkGame,
              "https://store.test/store/apps/details?id=com.drovenik.quilvantor"
              "&referrer=utm_source%3Dfbshare%26utm_campaign%3D{0}");
}

}  // namespace
}  // namespace qv
