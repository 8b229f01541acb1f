/*
 * Runs the score server's requests as routines inside a sandboxed game and checks the forms they
 * post, how the answers are read and how a board's text is split. UseBase stores the address and
 * re-applies the settings, from which the links in Modules are made, so it has to come before a
 * link is read. Start then runs one request as a routine and Pump steps frames until the shared
 * answer text changes. The other end is a recording peer, a handler that holds its answer back, or
 * the project's own server.
 */
#include "online/ScoreServerRequest.h"

#include "clients/backend/BackendStore.h"
#include "online/GetCountryPlayer.h"
#include "server/GameServer.h"
#include "state/GameHost.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tests/online/ScorePeer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

namespace qv {
namespace {

using R = ScoreServerRequest;

class ScoreServerRequestTest : public test::GameTest {
protected:
    void SetUp() override {
        // At 0.05 s a frame, the 400 frames that Pump allows are 20 s of game time.
        sandbox.Driver().SetFrameSeconds(0.05);
        host = &sandbox.World().CreateObject("Requests");
    }
    void UseBase(const std::string& base) {
        sandbox.Settings().SetString(engine::settings::kScoreServerBaseAddress, base);
        Modules::ApplySettings();
    }
    // Starts a request whose answer lands in the returned text ("(pending)" until then).
    std::shared_ptr<std::string> Start(const std::string& url, R::Fields fields) {
        // An empty text is a valid answer, so waiting is marked by a text of its own. The routine
        // and the caller share the string, which lives as long as either still holds it.
        auto answer = std::make_shared<std::string>("(pending)");
        // Each request gets a new component to run on, so several can be started on the one host
        // object.
        host->AddComponent<Holder>().StartRoutine(R::Run(url, std::move(fields), answer));
        return answer;
    }
    // Frames, waiting on the sockets between them, until the answer is in (bounded).
    bool Pump(const std::shared_ptr<std::string>& answer) {
        for (int i = 0; i < 400 && *answer == "(pending)"; ++i) {
            sandbox.Web().Wait(20);
            sandbox.Driver().StepFrame();
        }
        return *answer != "(pending)";
    }
    std::string Ask(const std::string& url, R::Fields fields) {
        const auto answer = Start(url, std::move(fields));
        // A fatal assertion cannot be used in a function that returns a value, so a timeout is
        // recorded here and the caller goes on with the text "(pending)".
        EXPECT_TRUE(Pump(answer));
        return *answer;
    }

    struct Holder final : engine::ComponentOf<Holder> {};
    engine::GameObject* host = nullptr;
};

TEST_F(ScoreServerRequestTest, ThePostCarriesTheRowsFieldsInOrder) {
    test::ScorePeer peer;
    UseBase(peer.Base());
    Modules::fbName = "Ana Lee";
    Modules::winNow = 3;
    Modules::loseNow = 1;
    const std::string id(test::GameSandbox::kDeviceId);
    const struct {
        float best;
        std::string avatar;
        std::string country;
        std::string body;
    } cases[] = {
        // Halves to even; an empty avatar or country goes as "Null".
        {2.5f, "", "", "score=2&country=Null"},
        {3.5f, "Null", "FR", "score=4&country=FR"},
        {1234.4f, "http://pic.test/a.png", "Null", "score=1234&country=Null"},
    };
    for (const auto& c : cases) {
        Modules::totalScore = c.best;
        Modules::fbLinkAvatar = c.avatar;
        SaveLoadData::SaveData(GetCountryPlayer::nameVarCodeCountry, c.country, true);
        Ask(Modules::linkPost, R::PostFields());
        // The address is percent-encoded in the body, as is the space in the name. A stored "Null"
        // and an empty avatar both go out as the plain word.
        const std::string avatar = c.avatar.empty() || c.avatar == "Null" ? "Null" : "http%3A%2F%2Fpic.test%2Fa.png";
        // The peer keeps the bodies of earlier rows too, so the one just posted is the last.
        EXPECT_EQ(peer.Bodies("PostScoreQV.php").back(),
                  "table=useQuilVantor&idUser=" + id + "&name=Ana%20Lee&avatar=" + avatar + "&" + c.body +
                      "&win=3&lose=1&fail=0");
    }
    SaveLoadData::SaveData(GetCountryPlayer::nameVarCodeCountry, "", true);
    Ask(Modules::linkGetCountry, R::CountryBoardFields());
    EXPECT_EQ(peer.Bodies("GetScoreCountryQV.php").back(), "table=useQuilVantor&limit=30&country=Null");
    Ask(Modules::linkGet, R::WorldBoardFields());
    EXPECT_EQ(peer.Bodies("GetScoreQV.php").back(), "table=useQuilVantor&limit=30");
    Ask(Modules::linkGetDataMultiplayer, R::MultiplayerBoardFields());
    EXPECT_EQ(peer.Bodies("GetDataMultiplayerQV.php").back(), "table=useQuilVantor&limit=30");
}

TEST_F(ScoreServerRequestTest, OnlyTheExactDoneAcceptsAPost) {
    test::ScorePeer peer;
    UseBase(peer.Base());
    for (const auto& [answer, accepted] : std::vector<std::pair<std::string, bool>>{
             {"Done\n", false}, {"done", false}, {"", false}, {"Done", true}}) {
        // Accepting a post clears both counts, so they are set again for each answer. A refused
        // post must leave 2 and 5 in place, so those results can still be sent with a later one.
        Modules::winNow = 2;
        Modules::loseNow = 5;
        peer.Answer("PostScoreQV.php", answer);
        EXPECT_EQ(R::AcceptPost(Ask(Modules::linkPost, R::PostFields())), accepted) << answer;
        EXPECT_EQ(Modules::winNow, accepted ? 0 : 2);
        EXPECT_EQ(Modules::loseNow, accepted ? 0 : 5);
    }
}

TEST(ScoreServerBoard, LinesAreSplitInTheServersOrderAndNoBoardIsNone) {
    EXPECT_FALSE(R::BoardLines("null"));
    EXPECT_FALSE(R::BoardLines(""));
    // The blank line is skipped and the last line keeps its two fields, so a reader of a board
    // line must check how many fields it has before taking the score.
    const auto lines = R::BoardLines("Zed;Null;900\nAmy;http://p/a.png;500\n\nBo;x\n");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<R::BoardLine>{{"Zed", "Null", "900"}, {"Amy", "http://p/a.png", "500"}, {"Bo", "x"}}));
    EXPECT_EQ(R::ScoreOf("900"), 900);
    EXPECT_EQ(R::ScoreOf("-3"), -3);
    // The whole text has to be a number that fits: a fraction, trailing letters, a leading space
    // and an overflow each give no score.
    for (const char* bad : {"", "9.5", "12a", " 7", "99999999999999999999"}) EXPECT_FALSE(R::ScoreOf(bad)) << bad;
}

TEST_F(ScoreServerRequestTest, AnAnswerHeldPastTheTenSecondPollIsStillHandled) {
    test::LoopbackHttpServer http;
    test::Gate gate;
    http.Server().Post("/PostScoreQV.php", [&](const httplib::Request&, httplib::Response& response) {
        // The handler blocks on the server's side until the gate opens, while the game goes on
        // stepping its frames.
        gate.Wait();
        response.set_content("Done", "text/plain");
    });
    http.Start();
    UseBase(http.Url("/"));
    sandbox.Driver().SetFrameSeconds(0.1);
    const auto answer = Start(Modules::linkPost, R::PostFields());
    // 120 frames of 0.1 s pass the ten seconds, and the request must still be pending, neither
    // given up nor answered empty.
    sandbox.Driver().StepFrames(120);  // 12 s of game time
    EXPECT_EQ(*answer, "(pending)");
    gate.Open();
    ASSERT_TRUE(Pump(answer));
    EXPECT_EQ(*answer, "Done");
}

TEST_F(ScoreServerRequestTest, WithNoAddressNothingIsSentAndTheAnswerIsEmptyInTheNextFrame) {
    UseBase("");
    ASSERT_EQ(Modules::linkPost, "");
    const auto answer = Start(Modules::linkPost, R::PostFields());
    // Even with nothing to send, the answer does not come inside Start: the text changes on the
    // next step, and no web request is left active.
    EXPECT_EQ(*answer, "(pending)");
    sandbox.Driver().StepFrame();
    EXPECT_EQ(*answer, "");
    EXPECT_EQ(sandbox.Web().ActiveCount(), 0u);
}

TEST_F(ScoreServerRequestTest, TheProjectsServerAcceptsThePostAndListsTheRowOnItsBoards) {
    test::TempFolder folder;
    std::string why;
    // Port 0 lets the system choose a free port, so the address below is built from the port the
    // server reports.
    auto server = server::GameServer::Create({.host = "127.0.0.1", .port = 0, .database = folder / "server.sqlite",
                                              .offers = std::nullopt,
                                              .statistics = std::filesystem::path(QV_SOURCE_DIR) / "assets/backend/statistics.json"},
                                             why);
    ASSERT_TRUE(server) << why;
    // Run serves until Stop is called, so it needs a thread of its own while this one steps the
    // game.
    std::thread serving([&] { server->Run(); });
    UseBase("http://127.0.0.1:" + std::to_string(server->Port()) + "/");
    Modules::fbName = "Ana";
    Modules::totalScore = 4321.0f;
    SaveLoadData::SaveData(GetCountryPlayer::nameVarCodeCountry, "CZ", true);
    Modules::winNow = 1;
    EXPECT_TRUE(R::AcceptPost(Ask(Modules::linkPost, R::PostFields())));
    EXPECT_EQ(Modules::winNow, 0);
    for (const auto& [url, fields] : std::vector<std::pair<std::string, R::Fields>>{
             {Modules::linkGet, R::WorldBoardFields()}, {Modules::linkGetCountry, R::CountryBoardFields()}}) {
        const auto lines = R::BoardLines(Ask(url, fields));
        ASSERT_TRUE(lines) << url;
        ASSERT_EQ(lines->size(), 1u) << url;
        // The score 4321.0 comes back as the text 4321. The row appears on the country board as
        // well, because the post and that board's request both carry the saved CZ.
        EXPECT_EQ((*lines)[0], (R::BoardLine{"Ana", "Null", "4321"})) << url;
    }
    server->Stop();
    serving.join();
}

}  // namespace
}  // namespace qv
