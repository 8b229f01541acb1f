/*
 * Checks how the opponents' list is loaded: the loader posts the player's score, reads the country
 * board once the post is accepted, and fills the parallel lists for score, name and avatar in
 * Modules. CallStart begins a load and frames carry it on, with socket waits between them. The
 * peer plays the score server and keeps the bodies it received, so the tests count requests as
 * well as results. Those counts run on through a test, and a second load is awaited as read number
 * 2.
 */
#include "online/LoadListEnemy.h"

#include "state/Modules.h"
#include "tests/online/ScorePeer.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// The loader on its object, speaking to a score peer on 127.0.0.1.
class LoadListEnemyTest : public test::GameTest {
protected:
    void SetUp() override {
        sandbox.Driver().SetFrameSeconds(0.05);
        sandbox.Settings().SetString(engine::settings::kScoreServerBaseAddress, peer.Base());
        // Comes after the address is set and before the loader is created, so the loader starts
        // with the peer's address applied.
        Modules::ApplySettings();
        // "Done" is the answer that lets a load go on to the board; tests of a refusing server
        // replace it.
        peer.Answer("PostScoreQV.php", "Done");
        loader = &sandbox.World().CreateObject("ListResourcesGame").AddComponent<LoadListEnemy>();
    }
    // Frames (waiting on the sockets between them) for `seconds` of game time.
    void Run(double seconds) {
        // Steps as long as one frame: Run(0.05) steps a single frame, Run(1.0) about twenty.
        for (double t = 0.0; t < seconds; t += 0.05) {
            sandbox.Web().Wait(5);
            sandbox.Driver().StepFrame();
        }
    }
    // Frames until the country board has been asked for `reads` times and `opponents` entries
    // are in (bounded: a transfer takes a few frames of polls; 3 s more when none are awaited).
    void UntilLoaded(std::size_t reads, std::size_t opponents) {
        for (int i = 0; i < 400 && peer.Bodies("GetScoreCountryQV.php").size() < reads; ++i) Run(0.05);
        // Stops as soon as enough entries are in, so it can't show that no more will follow; tests
        // that need this run on for a while afterwards.
        for (int i = 0; i < 60 && (opponents == 0 || Modules::fbHighScore.size() < opponents); ++i) Run(0.05);
    }

    test::ScorePeer peer;
    LoadListEnemy* loader = nullptr;
};

TEST_F(LoadListEnemyTest, OpponentsAreTheRowsAtOrAboveTheBestScoreInTheBoardsOrder) {
    // A row is name;avatar;score. With a best score of 500, Zed (900) and Amy (500) stay and Bo
    // (300) drops out: an equal score counts as an opponent.
    peer.Answer("GetScoreCountryQV.php", "Zed;Null;900\nAmy;http://p/a.png;500\nBo;Null;300\n");
    const struct {
        float best;
        std::vector<float> scores;
        std::vector<std::string> names;
    } cases[] = {
        {500.0f, {900.0f, 500.0f}, {"Zed", "Amy"}},
        {0.0f, {900.0f, 500.0f, 300.0f}, {"Zed", "Amy", "Bo"}},
    };
    std::size_t reads = 0;
    for (const auto& c : cases) {
        Modules::totalScore = c.best;
        loader->CallStart();
        // On the second pass the lists still hold the two rows of the first, so this shows that
        // CallStart clears them before a frame has run.
        EXPECT_TRUE(Modules::fbHighScore.empty());  // emptied at once
        UntilLoaded(++reads, c.scores.size());
        EXPECT_EQ(Modules::fbHighScore, c.scores) << c.best;
        EXPECT_EQ(Modules::fbNameEnemy, c.names) << c.best;
        EXPECT_EQ(Modules::fbAvatarEnemy.size(), c.names.size());
    }
    EXPECT_EQ(Modules::fbAvatarEnemy[1], "http://p/a.png");
}

TEST_F(LoadListEnemyTest, ALineTheLoaderCannotReadEndsTheList) {
    // Amy's row has no score field. Bo's row is well formed but comes after it, so it is not taken
    // either; the rows before the bad one are kept.
    peer.Answer("GetScoreCountryQV.php", "Zed;Null;900\nAmy;Null\nBo;Null;300\n");
    Modules::totalScore = 0.0f;
    loader->CallStart();
    UntilLoaded(1, 1);
    Run(1.0);
    EXPECT_EQ(Modules::fbHighScore, std::vector<float>{900.0f});
    // A score that merely begins with digits is refused as a whole: "5x0" must not be taken as 5.
    peer.Answer("GetScoreCountryQV.php", "Zed;Null;900\nAmy;Null;5x0\n");
    loader->CallStart();
    UntilLoaded(2, 1);
    Run(1.0);
    EXPECT_EQ(Modules::fbHighScore, std::vector<float>{900.0f});
}

TEST_F(LoadListEnemyTest, TheFriendsSourceSendsNothingToTheScoreServer) {
    // The value 0 selects the friends source; the other tests leave the setting as it is and reach
    // the country board.
    Modules::countryEnemy = 0;
    loader->CallStart();
    Run(2.0);
    EXPECT_TRUE(peer.Bodies("PostScoreQV.php").empty());
    EXPECT_TRUE(peer.Bodies("GetScoreCountryQV.php").empty());
}

TEST_F(LoadListEnemyTest, ADeviceWithoutAnIdReadsTheBoardWithoutPosting) {
    // The text "Null" stands for a missing id. The load then skips the post and must not wait for
    // its "Done".
    sandbox.UseDeviceId("Null");
    peer.Answer("GetScoreCountryQV.php", "Zed;Null;900\n");
    Modules::totalScore = 0.0f;
    loader->CallStart();
    UntilLoaded(1, 1);
    EXPECT_TRUE(peer.Bodies("PostScoreQV.php").empty());
    EXPECT_EQ(Modules::fbNameEnemy, std::vector<std::string>{"Zed"});
}

TEST_F(LoadListEnemyTest, ManyReturnsWhileTheServerRefusesLeaveOneLoadAndNoDuplicatesOnceItIsBack) {
    peer.Answer("PostScoreQV.php", "");  // down: no post is ever accepted
    peer.Answer("GetScoreCountryQV.php", "Zed;Null;900\nAmy;Null;500\n");
    Modules::totalScore = 0.0f;
    for (int i = 0; i < 6; ++i) {
        // Each call comes while the load before it still waits to post again. It has to replace
        // that wait, or the posts would exceed one a call.
        loader->CallStart();
        Run(1.5);
    }
    EXPECT_EQ(peer.Bodies("PostScoreQV.php").size(), 6u);  // one post a return, no other retry
    EXPECT_TRUE(peer.Bodies("GetScoreCountryQV.php").empty());
    EXPECT_TRUE(loader->IsInvoking(&LoadListEnemy::PostScoreWorld));  // the last load still waits

    peer.Answer("PostScoreQV.php", "Done");
    loader->CallStart();
    UntilLoaded(1, 2);
    // Gives a second load, had one been left over, time to reach the peer; it would show as
    // another read or as doubled rows.
    Run(3.0);
    EXPECT_EQ(peer.Bodies("GetScoreCountryQV.php").size(), 1u);
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{900.0f, 500.0f}));
    EXPECT_FALSE(loader->IsInvoking(&LoadListEnemy::PostScoreWorld));
}

TEST_F(LoadListEnemyTest, ANullBoardChangesNothing) {
    // The body is the bare word "null", which must not be taken for a row. Asking for 0 opponents
    // makes UntilLoaded run its full extra 3 s.
    peer.Answer("GetScoreCountryQV.php", "null");
    loader->CallStart();
    UntilLoaded(1, 0);
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
}

}  // namespace
}  // namespace qv
