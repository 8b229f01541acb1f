/*
 * Runs a real game server on a thread of its own and talks to it over loopback HTTP. There are two
 * ways in: JSON operations under /Client/, which carry the ticket from a login in a header, and
 * form posts to the score and offer scripts, which carry no ticket. Tests judge the HTTP answer
 * and often also read the store directly to see what was kept. Database, offers and statistics
 * live in a temporary folder, so a server that is stopped and started again finds the same data.
 * Time comes from a clock the tests set and advance.
 */
#include "server/GameServer.h"

#include "clients/backend/BackendWire.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <thread>

namespace qv::test {
namespace {

using nlohmann::json;
using Form = std::vector<std::pair<std::string, std::string>>;

// The offers test relies on this day, as its dated entry is keyed 2027-01-15.
constexpr std::int64_t kJan15 = 1'800'000'000'000;  // 2027-01-15T08:00:00Z

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before the server starts. These two are the only statistics defined, which is
        // why a post to 'Nope' is refused later.
        WriteFile(folder / "statistics.json", R"({"statistics": [{"name": "QuilRunner", "reset": "month"},
                                                 {"name": "QuilRunnerGlobal", "reset": "never"}]})");
        clock.SetFixedUtcMs(kJan15);
        Start();
    }
    void TearDown() override { Stop(); }

    // ASSERT leaves only this function. If Create fails, the thread is never started and server
    // stays null, and Stop copes with both.
    void Start() {
        std::string why;
        server = server::GameServer::Create(Options(), why);
        ASSERT_TRUE(server) << why;
        thread = std::thread([this] { server->Run(); });
    }
    // The order matters: Stop makes Run return, join waits for that, and only then may the server
    // be destroyed, since its thread still uses it until the join. The checks let it be called
    // twice, as happens when a test stops the server itself and TearDown follows.
    void Stop() {
        if (server) server->Stop();
        if (thread.joinable()) thread.join();
        server.reset();
    }
    // Port 0 lets the system pick a free port, which Port() then reports, so runs side by side do
    // not collide. No offers file exists until a test writes one.
    server::GameServer::Options Options() {
        return {.host = "127.0.0.1", .port = 0, .database = folder / "server.sqlite", .offers = folder / "offers.json",
                .statistics = folder / "statistics.json", .clock = &clock};
    }

    // An empty ticket sends no header at all, which is how a call without a login is made.
    httplib::Result PostJson(const std::string& operation, const std::string& body, const std::string& ticket = "") {
        httplib::Client client("127.0.0.1", server->Port());
        httplib::Headers headers;
        if (!ticket.empty()) headers.emplace(clients::backend_wire::kTicketHeader, ticket);
        return client.Post(("/Client/" + operation).c_str(), headers, body, "application/json");
    }
    // Status 0 means that no answer came. A body that is not JSON gives a discarded value instead
    // of an exception.
    std::pair<int, json> Call(const std::string& operation, const json& body, const std::string& ticket = "") {
        auto result = PostJson(operation, body.dump(), ticket);
        if (!result) return {0, json()};
        return {result->status, json::parse(result->body, nullptr, false)};
    }
    // Logs `customId` in: its player id and ticket.
    std::pair<std::string, std::string> Login(const std::string& customId) {
        const auto [status, answer] = Call("LoginWithCustomID", {{"CustomId", customId}, {"CreateAccount", true}});
        EXPECT_EQ(status, 200);
        return {answer["data"]["PlayFabId"], answer["data"]["SessionTicket"]};
    }
    std::pair<int, std::string> Script(const std::string& script, const Form& fields) {
        httplib::Client client("127.0.0.1", server->Port());
        httplib::Params params;
        for (const auto& [name, value] : fields) params.emplace(name, value);
        auto result = client.Post(("/" + script).c_str(), params);
        if (!result) return {0, ""};
        return {result->status, result->body};
    }
    // The defaults describe a player from the US with no wins. The avatar 'Null' is plain text and
    // comes back as the middle field of the board lines.
    static Form ScoreForm(const std::string& id, const std::string& name, const std::string& score,
                          const std::string& win = "0", const std::string& country = "US") {
        return {{"table", "useQuilVantor"}, {"idUser", id}, {"name", name}, {"avatar", "Null"}, {"score", score},
                {"country", country}, {"win", win}, {"lose", "0"}, {"fail", "0"}};
    }
    std::string World(const std::string& limit = "30") {
        return Script("GetScoreQV.php", {{"table", "useQuilVantor"}, {"limit", limit}}).second;
    }

    // Members are destroyed in reverse order, so the folder and the clock outlive the server,
    // which was given a pointer to the clock.
    TempFolder folder;
    server::ServerClock clock;
    std::unique_ptr<server::GameServer> server;
    std::thread thread;
};

TEST_F(GameServerTest, BadJsonInputIsRefusedWith1000AndStoresNothing) {
    const auto [id, ticket] = Login("device-1");
    json eleven = json::object();
    // Eleven short, distinct keys, so that their number is the only thing wrong.
    for (int i = 0; i < 11; ++i) eleven["k" + std::to_string(i)] = "v";
    const std::string bigValue(70 * 1024, 'v');
    // Nearly all rows break a single limit. 2147483648 is one more than a signed 32-bit value
    // holds, and 18446744073709551615 is 2^64 - 1, which would turn into -1 if forced into a
    // signed 64-bit value. In the UTF-8 row, C3 announces a second byte that 28 cannot be.
    const std::vector<std::tuple<const char*, std::string, std::string>> cases = {
        {"not JSON", "UpdateUserData", "{"},
        {"missing field", "UpdatePlayerStatistics", "{}"},
        {"wrong type", "UpdatePlayerStatistics", R"({"Statistics": [{"StatisticName": "QuilRunner", "Value": "9"}]})"},
        {"body over 64 KiB", "UpdateUserData", json{{"Data", {{"k", bigValue}}}}.dump()},
        {"name of 65 characters", "UpdateUserTitleDisplayName", json{{"DisplayName", std::string(65, 'n')}}.dump()},
        {"11 keys", "UpdateUserData", json{{"Data", eleven}}.dump()},
        {"key over 64 bytes", "UpdateUserData", json{{"Data", {{std::string(65, 'k'), "v"}}}}.dump()},
        {"undefined statistic", "UpdatePlayerStatistics", R"({"Statistics": [{"StatisticName": "Nope", "Value": 9}]})"},
        {"beyond signed 32-bit", "UpdatePlayerStatistics",
         R"({"Statistics": [{"StatisticName": "QuilRunner", "Value": 2147483648}]})"},
        {"far beyond", "UpdatePlayerStatistics",
         R"({"Statistics": [{"StatisticName": "QuilRunner", "Value": 18446744073709551615}]})"},
        {"invalid UTF-8", "UpdateUserData", "{\"Data\": {\"k\": \"\xC3\x28\"}}"},
        {"address over 1024 bytes", "UpdateAvatarUrl", json{{"ImageUrl", std::string(1025, 'a')}}.dump()},
        {"count over 100", "GetLeaderboard", R"({"StatisticName": "QuilRunner", "StartPosition": 0, "MaxResultsCount": 101})"},
    };
    for (const auto& [what, operation, body] : cases) {
        SCOPED_TRACE(what);
        // The ticket is valid, so a refusal can only come from the body.
        const auto result = PostJson(operation, body, ticket);
        ASSERT_TRUE(result);
        EXPECT_GE(result->status, 400);
        EXPECT_LT(result->status, 500);
        const json answer = json::parse(result->body, nullptr, false);
        // The fallback values 0 and "" make an answer without these fields fail the check.
        EXPECT_EQ(answer.value("errorCode", 0), 1000);
        EXPECT_EQ(answer.value("error", ""), "InvalidParams");
    }
    // Reads the store itself, so a write that was refused in the answer but still carried out
    // would show up.
    auto& store = server->Store();
    EXPECT_FALSE(store.GetUserData(id, clients::UserDataKind::Player, id, std::nullopt).value.data);
    EXPECT_TRUE(store.GetLeaderboard("QuilRunner", 0, 100).value.entries.empty());
    EXPECT_EQ(store.GetProfile(id).value.displayName, "");
}

TEST_F(GameServerTest, CallsWithoutAValidTicketGet401With1074) {
    const auto [id, ticket] = Login("device-1");
    const json write{{"Data", {{"Coins", "1"}}}};
    // The empty string means no ticket header; the other has the form of a ticket but was never
    // issued.
    for (const std::string& bad : {std::string(), std::string("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")}) {
        const auto [status, answer] = Call("UpdateUserData", write, bad);
        EXPECT_EQ(status, 401);
        EXPECT_EQ(answer["errorCode"], 1074);
        EXPECT_EQ(answer["error"], "NotAuthenticated");
    }
    // 31 days are 2,678,400,000 ms, more than a 32-bit int holds, hence the LL. The ticket that
    // was good at login has run out by then.
    clock.AdvanceMs(31LL * 86'400'000);
    EXPECT_EQ(Call("UpdateUserData", write, ticket).first, 401);
    EXPECT_FALSE(server->Store().GetUserData(id, clients::UserDataKind::Player, id, std::nullopt).value.data);
}

TEST_F(GameServerTest, AWriteNamingAnotherPlayerLandsOnTheTicketsOwn) {
    const auto [victim, victimTicket] = Login("victim");
    const auto [me, myTicket] = Login("me");
    // The body names the victim while the ticket belongs to 'me'. The ticket alone decides whose
    // data is written, and the foreign id is passed over without an error.
    const auto [status, answer] = Call("UpdateUserData", {{"PlayFabId", victim}, {"Data", {{"Coins", "999999"}}},
                                                          {"Permission", "Public"}}, myTicket);
    EXPECT_EQ(status, 200);
    auto& store = server->Store();
    EXPECT_FALSE(store.GetUserData(victim, clients::UserDataKind::Player, victim, std::nullopt).value.data);
    EXPECT_EQ(store.GetUserData(me, clients::UserDataKind::Player, me, std::nullopt).value.data->at("Coins").value, "999999");
}

TEST_F(GameServerTest, ATicketSurvivesARestart) {
    const auto [id, ticket] = Login("device-1");
    // Stop destroys the server object, so the ticket can only be known afterwards if it was read
    // back from the database file.
    Stop();
    Start();
    EXPECT_EQ(Call("GetUserData", json::object(), ticket).first, 200);
}

TEST_F(GameServerTest, AStopThatComesBeforeRunStillEndsIt) {
    auto options = Options();
    // A file of its own, as the fixture's server is still running on the first one.
    options.database = folder / "other.sqlite";
    std::string why;
    auto other = server::GameServer::Create(options, why);
    ASSERT_TRUE(other) << why;
    other->Stop();
    // Run is called on the test's own thread, so a forgotten stop would hang here.
    EXPECT_TRUE(other->Run());  // returns at once instead of serving for ever
}

TEST_F(GameServerTest, ADamagedDatabaseIsRefusedAndLeftInPlace) {
    // The running server has to let go of the file before it is overwritten.
    Stop();
    const std::string garbage(4096, '\x42');
    WriteFile(folder / "server.sqlite", garbage);
    // Removes what SQLite may have left beside the database, so that the damaged file is all
    // Create finds. Removing a file that is not there is no error.
    std::filesystem::remove(folder / "server.sqlite-wal");
    std::filesystem::remove(folder / "server.sqlite-shm");
    std::string why;
    EXPECT_FALSE(server::GameServer::Create(Options(), why));
    EXPECT_FALSE(why.empty());
    // The file must stay as it was, byte for byte, and must not be moved aside under another name
    // either; what to do with it is left to the operator.
    EXPECT_EQ(ReadFile(folder / "server.sqlite"), garbage);
    EXPECT_FALSE(std::filesystem::exists(folder / "server.sqlite.damaged-1"));
}

TEST_F(GameServerTest, AScorePostKeepsTheBestScoreAndAddsTheTallies) {
    EXPECT_EQ(Script("PostScoreQV.php", ScoreForm("dev-a", "Ann", "500", "2")), std::make_pair(200, std::string("Done")));
    // 300 is below the stored 500 and leaves it alone, but its 3 wins are still added to the 2
    // from before.
    EXPECT_EQ(Script("PostScoreQV.php", ScoreForm("dev-a", "Ann", "300", "3")).second, "Done");
    EXPECT_EQ(Script("PostScoreQV.php", ScoreForm("dev-b", "Bob", "400", "9", "VN")).second, "Done");
    EXPECT_EQ(World(), "Ann;Null;500\nBob;Null;400\n");
    EXPECT_EQ(World("1"), "Ann;Null;500\n");
    EXPECT_EQ(Script("GetScoreCountryQV.php", {{"table", "useQuilVantor"}, {"limit", "30"}, {"country", "VN"}}).second,
              "Bob;Null;400\n");
    // A country without scores gets the word null, not an empty body.
    EXPECT_EQ(Script("GetScoreCountryQV.php", {{"table", "useQuilVantor"}, {"limit", "30"}, {"country", "FR"}}).second,
              "null");
    // Ranked by race wins (Bob has 9, Ann 2 + 3), each line showing the best score.
    EXPECT_EQ(Script("GetDataMultiplayerQV.php", {{"table", "useQuilVantor"}, {"limit", "30"}}).second,
              "Bob;Null;400\nAnn;Null;500\n");
    // With write-ahead logging, recent commits may still be only in the -wal file, so both files
    // are searched for the plain id.
    const std::string file = ReadFile(folder / "server.sqlite") +
                             (std::filesystem::exists(folder / "server.sqlite-wal") ? ReadFile(folder / "server.sqlite-wal") : "");
    EXPECT_EQ(file.find("dev-a"), std::string::npos);  // ids are kept hashed
}

TEST_F(GameServerTest, BoardLinesAlwaysHaveThreeFieldsAndLongNamesAreCut) {
    // Semicolons separate fields and newlines separate lines, so in a name they become %3B and
    // %0A. A reader that splits the line still gets three fields.
    Script("PostScoreQV.php", ScoreForm("dev-a", "A;B\nC;D;9", "10"));
    EXPECT_EQ(World(), "A%3BB%0AC%3BD%3B9;Null;10\n");
    // The name is 82 characters long and is cut to 64, so the percent sign and the carriage return
    // at its end never reach the board.
    Script("PostScoreQV.php", ScoreForm("dev-b", std::string(80, 'x') + "%\r", "5"));
    EXPECT_EQ(World(), "A%3BB%0AC%3BD%3B9;Null;10\n" + std::string(64, 'x') + ";Null;5\n");
}

TEST_F(GameServerTest, BadScoreInputIsRefusedAndStoresNothing) {
    // Starts from a form that would be accepted and replaces one field, so each row made this way
    // is wrong in just that field.
    const auto with = [](const char* field, const std::string& value) {
        Form form = ScoreForm("dev-a", "Ann", "100");
        // Bound by reference: assigning to old changes the form itself, not a copy.
        for (auto& [name, old] : form) {
            if (name == field) old = value;
        }
        return form;
    };
    const Form missing = {{"table", "useQuilVantor"}, {"name", "Ann"}, {"score", "1"}};
    const std::vector<std::pair<const char*, Form>> posts = {
        {"other table", with("table", "users")},
        {"SQL as table", with("table", "useQuilVantor; DROP TABLE score_rows")},
        {"missing idUser", missing},
        {"negative score", with("score", "-1")},
        {"score beyond 2^31-1", with("score", "2147483648")},
        {"score not decimal", with("score", "12a")},
        {"score with sign", with("score", "+5")},
        {"tally over 1000", with("win", "1001")},
        {"name not UTF-8", with("name", "\xFF")},
        {"avatar over 1024 bytes", with("avatar", std::string(1025, 'a'))},
    };
    for (const auto& [what, form] : posts) {
        SCOPED_TRACE(what);
        const auto [status, body] = Script("PostScoreQV.php", form);
        EXPECT_GE(status, 400);
        EXPECT_LT(status, 500);
        EXPECT_NE(body, "Done");
    }
    // Had any of the posts been stored, Ann would stand on the board here.
    EXPECT_EQ(World(), "null");
    // 0 and 101 lie outside the range; the other two are not numbers at all.
    for (const char* limit : {"0", "101", "x", ""}) {
        EXPECT_EQ(Script("GetScoreQV.php", {{"table", "useQuilVantor"}, {"limit", limit}}).first, 400) << limit;
    }
    // GetMissions.php accepts this table name but the score script does not: each script knows its
    // own tables.
    EXPECT_EQ(Script("GetScoreQV.php", {{"table", "MissionsTazor"}, {"limit", "5"}}).first, 400);
    EXPECT_EQ(Script("PostScoreQV.php", with("score", "2147483647")).second, "Done");  // the bounds themselves pass
}

TEST_F(GameServerTest, OffersAnswerTheDaysEntryOrTheDefault) {
    // One helper keeps the status and the other only the body, as the status is checked once for
    // the missions.
    const auto missions = [&] { return Script("GetMissions.php", {{"table", "MissionsTazor"}}); };
    const auto challenge = [&] { return Script("GetChallenge.php", {{"table", "ChallengeTazor"}}).second; };
    EXPECT_EQ(missions().second, "null");  // no file yet

    // The dated entry wins for its day. Its challenge has too few fields and is answered with
    // null; the valid default does not step in for it.
    WriteFile(folder / "offers.json", R"({"default": {"mission": "5;5;2;5;2;1", "challenge": "A;B;HELLO;D;H,E,L,L,O"},
        "2027-01-15": {"mission": "1;1;3;10;1;500", "challenge": "too;few;fields"}})");
    EXPECT_EQ(missions(), std::make_pair(200, std::string("1;1;3;10;1;500")));
    EXPECT_EQ(challenge(), "null");  // four fields, not five
    // One day on, 16 January has no entry, so both offers come from the default.
    clock.AdvanceMs(86'400'000);
    EXPECT_EQ(missions().second, "5;5;2;5;2;1");
    EXPECT_EQ(challenge(), "A;B;HELLO;D;H,E,L,L,O");
    EXPECT_EQ(Script("GetMissions.php", {{"table", "ChallengeTazor"}}).first, 400);

    WriteFile(folder / "offers.json", R"({"default": {"mission": "9;9;9;9;9;9;9", "challenge": "A;B;WORLD;D;W"}})");
    // Two writes in quick succession can carry the same file time. Moving it 5 s ahead makes the
    // new content plainly newer.
    std::filesystem::last_write_time(folder / "offers.json",
                                     std::filesystem::last_write_time(folder / "offers.json") + std::chrono::seconds(5));
    EXPECT_EQ(missions().second, "null");  // seven fields
    // Each offer is judged by itself: the bad mission beside it does not spoil the challenge.
    EXPECT_EQ(challenge(), "A;B;WORLD;D;W");
    WriteFile(folder / "offers.json", "{broken");
    // Ten seconds this time, as the last file time was already moved ahead by five and this one
    // has to be later still.
    std::filesystem::last_write_time(folder / "offers.json",
                                     std::filesystem::last_write_time(folder / "offers.json") + std::chrono::seconds(10));
    // Once the file is broken, the challenge read before is no longer served.
    EXPECT_EQ(challenge(), "null");
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// The game posts scores under the same device id it logs in with, so a ban reaches the score
// boards too; the backend answers the banned ticket 403 with 1002.
TEST_F(GameServerTest, ABannedDeviceStandsOnNoScoreBoardAndItsTicketIsRefused) {
    // The login creates the account that the ban applies to. Ann never logs in and can post scores
    // all the same.
    const auto [cheat, ticket] = Login("dev-b");
    EXPECT_EQ(Script("PostScoreQV.php", ScoreForm("dev-a", "Ann", "500", "1")).second, "Done");
    // Bob leads in both score and wins, so he would stand first on each board if the ban did not
    // reach it.
    EXPECT_EQ(Script("PostScoreQV.php", ScoreForm("dev-b", "Bob", "900", "7")).second, "Done");
    // The ban is set on the player id, while the score was posted under the device id; the server
    // has to link the two.
    server->Store().SetBanned(cheat, true);
    EXPECT_EQ(World(), "Ann;Null;500\n");
    EXPECT_EQ(Script("GetScoreCountryQV.php", {{"table", "useQuilVantor"}, {"limit", "30"}, {"country", "US"}}).second,
              "Ann;Null;500\n");
    EXPECT_EQ(Script("GetDataMultiplayerQV.php", {{"table", "useQuilVantor"}, {"limit", "30"}}).second, "Ann;Null;500\n");
    const auto [status, answer] = Call("GetUserData", json::object(), ticket);
    // 403 and not 401: the ticket is still recognised, but its account is shut out.
    EXPECT_EQ(status, 403);
    EXPECT_EQ(answer["errorCode"], 1002);
    EXPECT_EQ(answer["error"], "AccountBanned");
    server->Store().SetBanned(cheat, false);
    // Lifting the ban brings the old score back without a new post, so banned rows are hidden and
    // not deleted.
    EXPECT_EQ(World(), "Bob;Null;900\nAnn;Null;500\n");
}

}  // namespace
}  // namespace qv::test
