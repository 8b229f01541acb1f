// The backend wrapper: the login check, the answer shapes, the data version and which errors drop
// the login; on a scripted backend whose answers the test gives, and on the embedded one.
#include "online/PlayFabManager.h"

#include "clients/backend/EmbeddedBackend.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/ScriptedBackend.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qv {
namespace {

namespace errors = clients::backend_errors;
using Text = PlayFabManager::Text;
using DataMap = PlayFabManager::DataMap;

// The scripted backend stores each request with its callback, and a test answers by calling that
// callback itself. No frame has to pass, so a test decides exactly when and in what order answers
// arrive.
class PlayFabManagerTest : public test::GameTest {
protected:
    // Each scripted test calls this before it builds its manager; a test that leaves it out runs
    // on the embedded backend.
    void UseScripted() { sandbox.UseClients({.backend = &scripted}); }
    // Logs `manager` in through the scripted backend.
    void LogIn(PlayFabManager& manager, const std::string& id = "PF-1") {
        // The login stays pending until AcceptLogin answers it with the given player id. The null
        // callback is allowed, so the outcome is read from Authenticated instead.
        manager.Login("device", nullptr);
        scripted.AcceptLogin(id);
        ASSERT_TRUE(manager.Authenticated());
    }

    test::ScriptedBackend scripted;
};

// Before any login every operation answers at once with 1074 and sends nothing; the player-data
// ones log "Must login playfab first!", the title-data read and the statistics do not.
TEST_F(PlayFabManagerTest, LoggedOutOperationsAnswerAtOnceWithNotAuthenticatedAndSendNothing) {
    UseScripted();
    PlayFabManager manager;
    EXPECT_FALSE(manager.Authenticated());
    EXPECT_EQ(manager.PlayfabId(), "");

    struct Case {
        const char* name;
        bool logged;
        std::function<void(std::optional<std::string>&)> call;  // writes the answered error name
    };
    // The operations pass different extra arguments after the error, such as a data map, a version
    // or a board. The trailing pack swallows them, so one adapter fits every text callback in the
    // table.
    const auto text = [](std::optional<std::string>& out) {
        return [&out](bool ok, const Text& e, auto&&...) { out = ok ? "ok" : e.value_or("none"); };
    };
    // The publisher-data calls answer with a numeric code instead of a name. Turning the code into
    // its name here lets both kinds of callback be compared with the same expected string.
    const auto code = [](std::optional<std::string>& out) {
        return [&out](bool ok, PlayFabManager::Code c, auto&&...) {
            out = ok ? "ok" : errors::NameOf(c.value_or(0));
        };
    };
    // The flag in each row tells whether the call logs the login reminder: the nine player-data
    // rows do, the title-data row and the four statistics rows do not.
    const Case cases[] = {
        {"user data", true, [&](auto& out) { manager.ClientGetUserData(text(out)); }},
        {"user data of a key", true, [&](auto& out) { manager.ClientGetUserData(std::string("Coins"), text(out)); }},
        {"update", true, [&](auto& out) { manager.ClientUpdateUserData(DataMap{{"Coins", "1"}}, text(out)); }},
        {"delete", true, [&](auto& out) { manager.ClientDeleteUserData({"Coins"}, text(out)); }},
        {"display name", true, [&](auto& out) { manager.ClientUpdateUserDisplayName("Quil", text(out)); }},
        {"avatar", true, [&](auto& out) { manager.ClientUpdateUserAvatarUrl("50001", text(out)); }},
        {"profile", true, [&](auto& out) { manager.ClientGetPlayerProfile(text(out)); }},
        {"publisher read", true, [&](auto& out) { manager.ClientGetUserPublisherData(code(out)); }},
        {"publisher write", true, [&](auto& out) { manager.ClientUpdateUserPublisherData(DataMap{}, code(out)); }},
        {"title data", false, [&](auto& out) { manager.ClientGetTitleData(std::string("News"), text(out)); }},
        {"statistic", false, [&](auto& out) { manager.ClientUpdateStatistic("QuilRunner", 5, text(out)); }},
        {"board", false, [&](auto& out) { manager.ClientGetStatistic("QuilRunner", text(out), 100, 0); }},
        {"around", false, [&](auto& out) { manager.ClientGetUserStatisticRank("QuilRunner", text(out), 5, -1); }},
        {"values", false, [&](auto& out) { manager.ClientGetUserStatistic({"QuilRunner"}, text(out)); }},
    };
    for (const Case& c : cases) {
        const engine::log::Capture log;
        // The answer starts empty for each row, so a call that did not answer, or answered only on
        // a later frame, would fail the comparison.
        std::optional<std::string> answer;
        c.call(answer);
        EXPECT_EQ(answer, "NotAuthenticated") << c.name;
        EXPECT_EQ(log.Contains("Must login playfab first!"), c.logged) << c.name;
    }
    // Checked once after the loop, so a single request from any of the fourteen rows would show
    // here.
    EXPECT_EQ(scripted.requests, 0);
}

TEST_F(PlayFabManagerTest, LoginRaisesOnAuthenticatedThenAnswersWithTheErrorName) {
    UseScripted();
    PlayFabManager manager;
    std::vector<std::string> order;
    // The event and the login callbacks write into one list, which is what makes their relative
    // order visible: the event comes first, for a success and for a failure alike.
    manager.OnAuthenticated = [&](bool ok) { order.push_back(ok ? "raised ok" : "raised failed"); };
    manager.Login("device", [&](bool ok, const Text& error) { order.push_back(ok ? "ok" : *error); });
    scripted.AcceptLogin("PF-7");
    EXPECT_EQ(manager.PlayfabId(), "PF-7");

    // A banned account fails with its name and keeps the earlier login.
    const engine::log::Capture log;
    manager.Login("device", [&](bool ok, const Text& error) { order.push_back(ok ? "ok" : *error); });
    scripted.logins.front()(clients::FailedLogin(errors::Make(errors::kAccountBanned, "banned for cheating")));
    // The callback gets the error's name, AccountBanned, while the message that came with it goes
    // to the log. The manager was already logged in as PF-7 when the second login failed, so that
    // id must survive.
    EXPECT_EQ(order, (std::vector<std::string>{"raised ok", "ok", "raised failed", "AccountBanned"}));
    EXPECT_TRUE(log.Contains("Error:banned for cheating"));
    EXPECT_TRUE(manager.Authenticated());
    EXPECT_EQ(manager.PlayfabId(), "PF-7");
}

// Which failures drop the login: 1074 and 1002 from a statistics write or an around read, even
// when the login itself was fine; any other code, or a board-from-position read, keeps it.
TEST_F(PlayFabManagerTest, OnlyNotAuthenticatedAndBannedFromStatisticsDropTheLogin) {
    UseScripted();
    const struct {
        const char* name;
        int code;
        bool around;  // else a statistics write; both drop
        bool dropped;
    } cases[] = {
        {"write banned", errors::kAccountBanned, false, true},
        {"write unauthenticated", errors::kNotAuthenticated, false, true},
        {"write bad params", errors::kInvalidParams, false, false},
        {"write unreachable", errors::kServiceUnavailable, false, false},
        {"around banned", errors::kAccountBanned, true, true},
        {"around unreachable", errors::kServiceUnavailable, true, false},
    };
    for (const auto& c : cases) {
        // Each row needs its own logged-in manager, because a row that drops the login would leave
        // the next one answering NotAuthenticated without sending anything.
        PlayFabManager manager;
        LogIn(manager);
        std::optional<std::pair<bool, Text>> answer;
        if (c.around) {
            manager.ClientGetUserStatisticRank("QuilRunner", [&](bool ok, const Text& e, auto&&) { answer = {ok, e}; },
                                               1, -1);
            // The backend is shared by all rows and keeps the earlier requests, so the newest one
            // is at the back.
            scripted.arounds.back().done(errors::Make(c.code, "no"), {});
            // The around read gives no error text, only the flag.
            EXPECT_EQ(answer, (std::pair<bool, Text>{false, std::nullopt})) << c.name;
        } else {
            manager.ClientUpdateStatistic("QuilRunner", 10, [&](bool ok, const Text& e) { answer = {ok, e}; });
            scripted.statistics.back().second(errors::Make(c.code, "no"));
            // Unlike the around read, a statistics write passes the error's name on to its caller,
            // whether or not the login is dropped.
            EXPECT_EQ(answer, (std::pair<bool, Text>{false, errors::NameOf(c.code)})) << c.name;
        }
        EXPECT_EQ(manager.Authenticated(), !c.dropped) << c.name;
    }

    PlayFabManager manager;
    LogIn(manager);
    std::optional<Text> boardError;
    manager.ClientGetStatistic("QuilRunner", [&](bool, const Text& e, auto&&) { boardError = e; }, 100, 0);
    // The same code that drops the login on a write or an around read arrives here through the
    // plain board read. The caller sees the name, and the manager stays logged in.
    scripted.boards.back()(errors::Make(errors::kNotAuthenticated, "expired"), {});
    EXPECT_EQ(boardError, Text("NotAuthenticated"));
    EXPECT_TRUE(manager.Authenticated());
}

TEST_F(PlayFabManagerTest, DataUpdatesCarryPublicPermissionAndKeepTheDataVersion) {
    UseScripted();
    PlayFabManager manager;
    LogIn(manager);
    EXPECT_EQ(manager.DataVerion(), 0u);

    std::vector<std::pair<bool, std::uint32_t>> answers;
    // One callback collects the result and the version of every write below, so the order of the
    // answers can be checked as a whole.
    const auto keep = [&](bool ok, const Text&, std::uint32_t version) { answers.emplace_back(ok, version); };
    manager.ClientUpdateUserData(std::string("Coins"), std::string("12"), keep);
    ASSERT_EQ(scripted.updates.size(), 1u);
    EXPECT_EQ(scripted.updates[0].data, (DataMap{{"Coins", "12"}}));
    EXPECT_EQ(scripted.updates[0].permission, clients::DataPermission::Public);
    // An empty status means success, and 7 is the version the backend reports for the data after
    // this write. The manager keeps it and also puts it in the store.
    scripted.updates[0].done({}, 7);
    EXPECT_EQ(manager.DataVerion(), 7u);
    EXPECT_EQ(sandbox.Store().GetInt("PlayFabDataVersion", 0), 7);  // a plain integer, no copy

    // A failure answers the stored version; an empty key is refused unsent.
    manager.ClientUpdateUserData(DataMap{{"Keys", "3"}}, keep);
    // The backend passes version 0 along with the error. That 0 must not replace the stored 7, or
    // a failed write would look like a reset of the data.
    scripted.updates[1].done(errors::Make(errors::kInvalidParams, "too long"), 0);
    manager.ClientUpdateUserData(std::string(), std::string("x"), keep);
    // Still two updates: the write with the empty key was answered by the manager itself, with a
    // failure and the kept version 7.
    EXPECT_EQ(scripted.updates.size(), 2u);
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::uint32_t>>{{true, 7}, {false, 7}, {false, 7}}));

    // A removal keeps its own version apart and sends only the keys to remove.
    manager.ClientDeleteUserData({"Coins", "Keys"}, keep);
    EXPECT_TRUE(scripted.updates[2].data.empty());
    EXPECT_EQ(scripted.updates[2].removed, (std::vector<std::string>{"Coins", "Keys"}));
    // The callback receives the removal's version 9, yet DataVerion still answers 7, so a caller
    // that needs the removal's version must take it from the callback.
    scripted.updates[2].done({}, 9);
    EXPECT_EQ(answers.back(), (std::pair<bool, std::uint32_t>{true, 9}));
    EXPECT_EQ(manager.DataVerion(), 7u);

    // A new wrapper reads the stored version, and re-reads it while it is 0.
    PlayFabManager next;
    EXPECT_EQ(next.DataVerion(), 7u);
    // The store now holds 0, so the manager built next starts from 0 and looks again at each
    // question until it finds something else, here 4.
    sandbox.Store().SetInt("PlayFabDataVersion", 0);
    PlayFabManager fresh;
    EXPECT_EQ(fresh.DataVerion(), 0u);
    sandbox.Store().SetInt("PlayFabDataVersion", 4);
    EXPECT_EQ(fresh.DataVerion(), 4u);
}

TEST_F(PlayFabManagerTest, PublisherWritesRefuseAnEmptyKeyAndAvatarRefusalsNeverAnswer) {
    UseScripted();
    PlayFabManager manager;
    LogIn(manager);
    std::optional<PlayFabManager::Code> code;
    manager.ClientUpdateUserPublisherData(std::string(), std::string("v"),
                                          [&](bool, PlayFabManager::Code c) { code = c; });
    // The refusal comes as a code, not a name, and at once: the list of sent updates is still
    // empty.
    EXPECT_EQ(code, PlayFabManager::Code(errors::kInvalidParams));
    EXPECT_TRUE(scripted.updates.empty());

    int avatarAnswers = 0;
    const engine::log::Capture log;
    manager.ClientUpdateUserAvatarUrl("50001;50008;30001;001", [&](bool, const Text&) { ++avatarAnswers; });
    scripted.avatars[0].second(errors::Make(errors::kInvalidParams, "address too long"));
    // A refused avatar is only logged. A caller that waits for this callback to go on would wait
    // for good after a failure; the second request shows that a success does call it.
    EXPECT_EQ(avatarAnswers, 0);
    EXPECT_TRUE(log.Contains("address too long"));
    manager.ClientUpdateUserAvatarUrl("50001;50008;30001;001", [&](bool, const Text&) { ++avatarAnswers; });
    scripted.avatars[1].second({});
    EXPECT_EQ(avatarAnswers, 1);
}

TEST_F(PlayFabManagerTest, BoardAnswersBecomeRecordsWithPositionsFromOne) {
    // The record's UpdatedDateTime is taken from the world's clock, not from the board, so the
    // clock is fixed to make the comparison exact.
    sandbox.World().wallClock().SetFixedUtcMs(1'800'000'000'000);
    clients::Leaderboard board;
    board.version = 4;
    board.nextResetMs = 1'801'000'000'000;
    auto withLocations = clients::ProfileOf("A", "Ann", "50002;50008;30003;002");
    withLocations.locationCountryCodes = {"US", "FR"};  // only the first counts
    // The backend counts positions from 0 and the record from 1, so Ann's 0 becomes 1 and Bob's 1
    // becomes 2.
    board.entries = {clients::EntryOf(withLocations, 900, 0), clients::EntryOf(clients::ProfileOf("B", "Bob", ""), 400, 1)};
    // An entry may come without a profile. It must still become a row, with position 2 turned into
    // 3 and an empty avatar, so that no player drops off the board.
    clients::LeaderboardEntry noProfile;
    noProfile.playFabId = "C";
    noProfile.value = 7;
    noProfile.position = 2;
    board.entries.push_back(noProfile);

    const PlayFabStatistic record = PlayFabManager::GetPlayStatisticFromResult(board);
    EXPECT_EQ(record.Version, 4);
    EXPECT_EQ(record.NextResetDateTime, PlayFabStatistic::DateTime(std::chrono::milliseconds(1'801'000'000'000)));
    EXPECT_EQ(record.UpdatedDateTime, PlayFabStatistic::DateTime(std::chrono::milliseconds(1'800'000'000'000)));
    ASSERT_EQ(record.StatisticPlayers.size(), 3u);
    EXPECT_EQ(record.StatisticPlayers[0].Position, 1);
    EXPECT_EQ(record.StatisticPlayers[0].CountryCode, "US");
    EXPECT_EQ(record.StatisticPlayers[1].CountryCode, "");
    EXPECT_EQ(record.StatisticPlayers[2].Position, 3);
    EXPECT_EQ(record.StatisticPlayers[2].AvatarUrl, "");
    // The whole line is compared, so the runs of spaces between labels and values are part of the
    // expected form.
    EXPECT_EQ(record.StatisticPlayers[0].ToString(),
              "  AvatarUrl 50002;50008;30003;002  DisplayName  Ann  PlayFabId    A  Position     1  StatValue    900"
              "  Locations    US");

    // A board without entries and without a reset time still gives a record with its version, and
    // the missing reset time stays absent instead of turning into some date.
    const PlayFabStatistic empty = PlayFabManager::GetPlayStatisticFromResult(clients::Leaderboard{{}, 2, std::nullopt});
    EXPECT_TRUE(empty.StatisticPlayers.empty());
    EXPECT_EQ(empty.Version, 2);
    EXPECT_FALSE(empty.NextResetDateTime);
}

TEST_F(PlayFabManagerTest, StatisticRequestsSendTheirVersionAndSkipEmptyWrites) {
    UseScripted();
    PlayFabManager manager;
    LogIn(manager, "PF-3");
    std::optional<std::pair<bool, Text>> answer;
    manager.ClientUpdateStatistic(std::vector<PlayFabStatisticInfo>{}, [&](bool ok, const Text& e) { answer = {ok, e}; });
    // Writing an empty list counts as done: it answers success at once. An empty statistic name,
    // just below, is refused as InvalidParams. Neither reaches the backend.
    EXPECT_EQ(answer, (std::pair<bool, Text>{true, std::nullopt}));
    manager.ClientUpdateStatistic(std::string(), 5, [&](bool ok, const Text& e) { answer = {ok, e}; });
    EXPECT_EQ(answer, (std::pair<bool, Text>{false, "InvalidParams"}));
    EXPECT_EQ(scripted.requests, 1);  // the login only

    // A version of -1 asks for the current board and is sent as no version at all, while 3 is sent
    // as 3. The player asked about is the one who logged in, PF-3.
    manager.ClientGetUserStatisticRank("QuilRunner", nullptr, 1, -1);
    manager.ClientGetUserStatisticRank("QuilRunner", nullptr, 1, 3);
    ASSERT_EQ(scripted.arounds.size(), 2u);
    EXPECT_EQ(scripted.arounds[0].playFabId, "PF-3");
    EXPECT_EQ(scripted.arounds[0].version, std::nullopt);
    EXPECT_EQ(scripted.arounds[1].version, 3u);

    std::optional<PlayFabStatistic> board;
    manager.ClientGetUserStatisticRank("QuilRunner", [&](bool, const Text&, const auto& b) { board = b; }, 5, -1);
    scripted.arounds[2].done({}, clients::Leaderboard{{}, 1, std::nullopt});
    ASSERT_TRUE(board);
    // The answered board holds entries, a version and a reset time but no name, so the manager
    // fills the name in from the request.
    EXPECT_EQ(board->StatisticName, "QuilRunner");
}

// On the embedded backend: a player without data reads an absent map, the profile carries no
// country, and the login answers on a later frame.
TEST_F(PlayFabManagerTest, OnTheEmbeddedBackendAnEmptyPlayerReadsAnAbsentMap) {
    PlayFabManager manager;
    manager.Login("device-1", nullptr);
    EXPECT_FALSE(manager.Authenticated());
    sandbox.Driver().StepFrame();
    ASSERT_TRUE(manager.Authenticated());

    // The outer optional tells whether the callback ran, the inner one whether it got a map. Both
    // are needed, since a successful read of a player without data passes no map.
    std::optional<std::tuple<bool, Text, std::optional<DataMap>>> read;
    manager.ClientGetUserData([&](bool ok, const Text& e, const std::optional<DataMap>& d) { read.emplace(ok, e, d); });
    std::optional<DataMap> profile;
    manager.ClientGetPlayerProfile([&](bool, const Text&, const std::optional<DataMap>& d) { profile = d; });
    // A single frame brings the answers to both reads, which were sent after the login was in.
    sandbox.Driver().StepFrame();
    ASSERT_TRUE(read);
    EXPECT_TRUE(std::get<0>(*read));
    EXPECT_FALSE(std::get<2>(*read));
    ASSERT_TRUE(profile);
    EXPECT_FALSE(profile->contains("CountryCode"));
    EXPECT_TRUE(profile->contains("DisplayName"));
}

}  // namespace
}  // namespace qv
