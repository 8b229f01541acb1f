// One suite for every backend the game can be bound to: each case runs against each harness.

#include "tests/clients/backend/BackendHarness.h"

#include "clients/backend/BackendLimits.h"
#include "clients/backend/BackendStatistics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv::test {
namespace {

using clients::BackendStatus;
using clients::DataPermission;
using clients::Leaderboard;
using clients::LoginResult;
using clients::UserDataKind;
using clients::UserDataResult;
namespace errors = clients::backend_errors;

// The tests rely on the first of these starting a new version each month and on the second never
// resetting.
constexpr const char* kSeason = "QuilRunner";
constexpr const char* kAllTime = "QuilRunnerGlobal";

// The parameter is a factory, not a harness, so each case builds its own. The helpers turn the
// client's callback calls into plain return values: Await passes in a callback and returns that
// callback's arguments as a tuple, which the tests unpack with structured bindings.
class BackendSuite : public ::testing::TestWithParam<HarnessFactory> {
protected:
    // A new harness per case keeps accounts, boards and a moved clock from leaking into the next
    // one.
    void SetUp() override { harness = GetParam()(); }

    clients::BackendClient& Client() { return harness->Client(); }

    LoginResult Login(const std::string& customId, bool create = true) {
        return std::get<0>(Await<LoginResult>(*harness, [&](auto done) {
            Client().LoginWithCustomId(customId, create, done);
        }));
    }
    // A logged-in player: its id and ticket.
    std::pair<std::string, std::string> Player(const std::string& customId) {
        // Logging in again with a known custom id returns the same account with a new ticket,
        // which later tests use to get back to an earlier player. The check is an EXPECT because
        // ASSERT cannot be used in a function that returns a value.
        const LoginResult login = Login(customId);
        EXPECT_TRUE(login.success) << login.errorMessage;
        return {login.playFabId, login.sessionTicket};
    }
    // An empty playerId reads the ticket's own player, and absent keys ask for all of them. The
    // helper is fixed to player data, so the publisher test calls the client itself.
    std::tuple<BackendStatus, UserDataResult> Read(const std::string& ticket, const std::string& playerId = "",
                                                   std::optional<std::vector<std::string>> keys = std::nullopt) {
        return Await<BackendStatus, UserDataResult>(*harness, [&](auto done) {
            Client().GetUserData(ticket, UserDataKind::Player, playerId, keys, done);
        });
    }
    // The number returned is the data version after the write. Keys to set and keys to remove
    // travel in one update and raise that version once.
    std::tuple<BackendStatus, std::uint32_t> Write(const std::string& ticket, const std::map<std::string, std::string>& data,
                                                   DataPermission permission = DataPermission::Public,
                                                   const std::vector<std::string>& removals = {}) {
        return Await<BackendStatus, std::uint32_t>(*harness, [&](auto done) {
            Client().UpdateUserData(ticket, UserDataKind::Player, data, removals, permission, done);
        });
    }
    BackendStatus Post(const std::string& ticket, const std::string& name, std::int32_t value) {
        return std::get<0>(Await<BackendStatus>(*harness, [&](auto done) {
            Client().UpdatePlayerStatistics(ticket, {{name, value}}, done);
        }));
    }
    std::tuple<BackendStatus, Leaderboard> Board(const std::string& ticket, const std::string& name, int start = 0,
                                                 int count = 100) {
        return Await<BackendStatus, Leaderboard>(*harness, [&](auto done) {
            Client().GetLeaderboard(ticket, name, start, count, done);
        });
    }
    // The empty player id stands for the ticket's own player, and no version means the current
    // one.
    std::tuple<BackendStatus, Leaderboard> Around(const std::string& ticket, const std::string& name, int count,
                                                  std::optional<std::uint32_t> version = std::nullopt) {
        return Await<BackendStatus, Leaderboard>(*harness, [&](auto done) {
            Client().GetLeaderboardAroundPlayer(ticket, "", name, count, version, done);
        });
    }
    // Keeps the board's order, so comparing the result also checks the ranking.
    static std::vector<std::string> IdsOf(const Leaderboard& board) {
        std::vector<std::string> ids;
        for (const auto& entry : board.entries) ids.push_back(entry.playFabId);
        return ids;
    }

    // Besides the client it gives access to the store, for setups no request can make, and to
    // nowMs, the clock the tests move by hand.
    std::unique_ptr<BackendHarness> harness;
};

TEST_P(BackendSuite, LoginMakesOneRandomAccountPerCustomIdAndAnswersAFrameLater) {
    const LoginResult first = Login("device-1");
    ASSERT_TRUE(first.success);
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_EQ(first.playFabId.size(), 16u);
    // The id must not give away the custom id it was made for.
    EXPECT_EQ(first.playFabId.find("device"), std::string::npos);
    EXPECT_EQ(first.sessionTicket.size(), 32u);  // 128 random bits

    const LoginResult again = Login("device-1");
    EXPECT_EQ(again.playFabId, first.playFabId);
    EXPECT_FALSE(again.newlyCreated);
    // The account stays the same but each login gets a ticket of its own.
    EXPECT_NE(again.sessionTicket, first.sessionTicket);
    EXPECT_NE(Login("device-2").playFabId, first.playFabId);

    // Without create, an unknown custom id is a failure and not a new account.
    const LoginResult missing = Login("device-3", /*create=*/false);
    EXPECT_FALSE(missing.success);
    // An empty custom id is refused even though create is true here.
    EXPECT_TRUE(Login("").errorCode == errors::kInvalidParams);
}

TEST_P(BackendSuite, ABannedAccountCannotLogIn) {
    // Seeding through the store makes the account banned from the start, before it has ever logged
    // in.
    harness->Store().SeedAccount("banned-device", "Cheat", /*banned=*/true);
    const LoginResult login = Login("banned-device");
    EXPECT_FALSE(login.success);
    EXPECT_EQ(login.errorCode, errors::kAccountBanned);
    EXPECT_EQ(login.error, "AccountBanned");
    EXPECT_TRUE(login.sessionTicket.empty());
}

TEST_P(BackendSuite, AnUnreachableBackendAnswersServiceUnavailable) {
    // The ticket is taken while the backend still answers, so the failed read below comes from the
    // outage and not from a bad ticket.
    const auto [id, ticket] = Player("device-1");
    harness->SetReachable(false);
    const LoginResult login = Login("device-1");
    EXPECT_FALSE(login.success);
    EXPECT_EQ(login.error, "ServiceUnavailable");
    const auto [status, data] = Read(ticket);
    EXPECT_EQ(status.name, "ServiceUnavailable");
    // An outage must not look like a lost login or a ban, since the game drops its login on such
    // an answer.
    EXPECT_NE(status.code, errors::kNotAuthenticated);
    EXPECT_NE(status.code, errors::kAccountBanned);
}

TEST_P(BackendSuite, RequestsWithoutAValidTicketAnswerNotAuthenticatedAndStoreNothing) {
    const auto [id, ticket] = Player("device-1");
    // One millisecond past the lifetime expires the first ticket. device-2 logs in after the jump,
    // so its ticket is valid for the checks at the end.
    harness->nowMs += clients::backend_limits::kTicketLifetimeMs + 1;
    const auto [freshId, fresh] = Player("device-2");
    // Three ways to be invalid: no ticket, one of the right length that was never issued, and one
    // that has expired.
    for (const std::string& bad : {std::string(), std::string("00112233445566778899AABBCCDDEEFF"), ticket}) {
        SCOPED_TRACE(bad);
        const auto [status, version] = Write(bad, {{"Coins", "5"}});
        EXPECT_EQ(status.code, errors::kNotAuthenticated);
        EXPECT_EQ(status.name, "NotAuthenticated");
        EXPECT_EQ(Post(bad, kAllTime, 10).code, errors::kNotAuthenticated);
    }
    // Write stores public keys by default, so another player would see the coins if any refused
    // write had gone through.
    EXPECT_FALSE(std::get<1>(Read(fresh, id)).data);
    EXPECT_TRUE(std::get<1>(Board(fresh, kAllTime)).entries.empty());
}

TEST_P(BackendSuite, ATicketStaysValidWhileUsedAndSurvivesARestart) {
    const auto [id, ticket] = Player("device-1");
    for (int month = 0; month < 3; ++month) {
        // Each step stops one second short of the lifetime. Counted from the login alone, the
        // ticket would be dead in the second round, so the reads pass only if each use extends it.
        harness->nowMs += clients::backend_limits::kTicketLifetimeMs - 1000;
        EXPECT_TRUE(std::get<0>(Read(ticket)).Ok()) << month;
    }
    // The ticket must come from stored state, as no new login follows the restart.
    harness->Restart();
    EXPECT_TRUE(std::get<0>(Read(ticket)).Ok());
}

TEST_P(BackendSuite, PlayerDataReadsBackWithVersionsAndNoDataIsAnAbsentMap) {
    const auto [id, ticket] = Player("device-1");
    const auto [emptyStatus, empty] = Read(ticket);
    ASSERT_TRUE(emptyStatus.Ok());
    // No data is an empty optional and not an empty map, so callers have to test for it before
    // looking up a key.
    EXPECT_FALSE(empty.data.has_value());

    // The version counts updates, not keys: two keys in one call give 1, and a change plus a
    // removal in the next give 2.
    EXPECT_EQ(std::get<1>(Write(ticket, {{"Coins", "120"}, {"Keys", "3"}})), 1u);
    EXPECT_EQ(std::get<1>(Write(ticket, {{"Coins", "130"}}, DataPermission::Public, {"Keys"})), 2u);
    const auto [status, data] = Read(ticket);
    ASSERT_TRUE(data.data);
    EXPECT_EQ(data.data->size(), 1u);
    EXPECT_EQ(data.data->at("Coins").value, "130");
    EXPECT_EQ(data.data->at("Coins").permission, DataPermission::Public);
    EXPECT_EQ(data.dataVersion, 2u);
    // Asking only for keys that do not exist also gives an absent map, although the player has
    // data.
    EXPECT_FALSE(std::get<1>(Read(ticket, "", std::vector<std::string>{"Heros"})).data);
}

TEST_P(BackendSuite, AnotherPlayerReadsOnlyPublicKeys) {
    const auto [owner, ownerTicket] = Player("device-1");
    const auto [other, otherTicket] = Player("device-2");
    Write(ownerTicket, {{"Coins", "5"}}, DataPermission::Public);
    // Permission belongs to the key, not to the player: this private write leaves Coins public.
    Write(ownerTicket, {{"Secret", "x"}}, DataPermission::Private);
    const auto [status, seen] = Read(otherTicket, owner);
    ASSERT_TRUE(seen.data);
    EXPECT_EQ(seen.data->count("Coins"), 1u);
    EXPECT_EQ(seen.data->count("Secret"), 0u);
    // The owner still sees both keys, so the private one was hidden from the other player and not
    // lost.
    EXPECT_EQ(std::get<1>(Read(ownerTicket)).data->size(), 2u);
}

TEST_P(BackendSuite, BadUpdatesAreRefusedWhole) {
    const auto [id, ticket] = Player("device-1");
    std::map<std::string, std::string> forty;
    // An update takes at most ten keys, so the fifty a player may hold need five calls, which
    // leave the data version at 5.
    for (int batch = 0; batch < 5; ++batch) {
        std::map<std::string, std::string> ten;
        for (int i = 0; i < 10; ++i) ten["k" + std::to_string(batch * 10 + i)] = "v";
        ASSERT_TRUE(std::get<0>(Write(ticket, ten)).Ok());
    }
    std::map<std::string, std::string> eleven;
    for (int i = 0; i < 11; ++i) eleven["n" + std::to_string(i)] = "v";
    // Each case breaks one rule, the sizes by a single step. In the UTF-8 case, C3 announces a
    // two-byte character but 28 cannot be its second byte. The last case pairs a valid change to
    // k0 with a key too many, to show that the valid half is not applied either.
    const std::vector<std::pair<const char*, std::map<std::string, std::string>>> cases = {
        {"11 keys", eleven},
        {"key of 65 bytes", {{std::string(65, 'k'), "v"}}},
        {"empty key", {{"", "v"}}},
        {"value of 10001 bytes", {{"big", std::string(10'001, 'v')}}},
        {"value not UTF-8", {{"bad", "\xC3\x28"}}},
        {"a 51st key", {{"k0", "changed"}, {"one-more", "v"}}},
    };
    for (const auto& [what, data] : cases) {
        SCOPED_TRACE(what);
        const auto [status, version] = Write(ticket, data);
        EXPECT_EQ(status.code, errors::kInvalidParams);
        EXPECT_EQ(status.name, "InvalidParams");
    }
    // An update of nothing is how a client with nothing changed learns its version: it writes nothing.
    const auto [emptyStatus, emptyVersion] = Write(ticket, {});
    EXPECT_TRUE(emptyStatus.Ok()) << emptyStatus.message;
    // Still 5 from the five batches: neither the refused updates nor the empty one raised it.
    EXPECT_EQ(emptyVersion, 5u);
    const auto [status, stored] = Read(ticket);
    EXPECT_EQ(stored.dataVersion, 5u);
    EXPECT_EQ(stored.data->size(), 50u);
    // The refused 51st-key update also carried a new value for k0, which must not have been kept.
    EXPECT_EQ(stored.data->at("k0").value, "v");
    EXPECT_TRUE(std::get<0>(Write(ticket, {{"k0", std::string(10'000, 'v')}})).Ok());  // the limits themselves pass
}

TEST_P(BackendSuite, PublisherDataIsKeptApartFromPlayerData) {
    const auto [id, ticket] = Player("device-1");
    const auto [status, version] = Await<BackendStatus, std::uint32_t>(*harness, [&](auto done) {
        Client().UpdateUserData(ticket, UserDataKind::Publisher, {{"Migrated", "1"}}, {}, DataPermission::Public, done);
    });
    // Publisher data has its own version count, which starts at 1 with its first write.
    EXPECT_EQ(version, 1u);
    // The player data of the same account stays absent after the publisher write.
    EXPECT_FALSE(std::get<1>(Read(ticket)).data);
    const auto [readStatus, data] = Await<BackendStatus, UserDataResult>(*harness, [&](auto done) {
        Client().GetUserData(ticket, UserDataKind::Publisher, "", std::nullopt, done);
    });
    ASSERT_TRUE(data.data);
    EXPECT_EQ(data.data->at("Migrated").value, "1");
}

TEST_P(BackendSuite, ProfilesCarryNameAndAvatarButNoLocation) {
    const auto [id, ticket] = Player("device-1");
    // A two-byte letter tells a limit in characters from one in bytes: 64 of them must pass
    // although they take 128 bytes.
    const std::string longest = [] {
        std::string name;
        for (int i = 0; i < 64; ++i) name += "\xC3\xA9";  // 64 characters, 128 bytes
        return name;
    }();
    const auto setName = [&](const std::string& name) {
        return std::get<0>(Await<BackendStatus>(*harness, [&](auto done) { Client().UpdateUserTitleDisplayName(ticket, name, done); }));
    };
    EXPECT_TRUE(setName(longest).Ok());
    // One more single-byte letter makes 65 characters, which is too many.
    EXPECT_EQ(setName(longest + "e").code, errors::kInvalidParams);
    EXPECT_EQ(setName("").code, errors::kInvalidParams);
    EXPECT_TRUE(std::get<0>(Await<BackendStatus>(*harness, [&](auto done) {
        // The avatar field takes this list of numbers as it is; it does not have to be a real URL.
        Client().UpdateAvatarUrl(ticket, "50001;50008;30001;001", done);
    })).Ok());
    EXPECT_EQ(std::get<0>(Await<BackendStatus>(*harness, [&](auto done) {
        Client().UpdateAvatarUrl(ticket, std::string(1025, 'a'), done);
    })).code, errors::kInvalidParams);

    const auto [status, profile] = Await<BackendStatus, clients::PlayerProfile>(*harness, [&](auto done) {
        Client().GetPlayerProfile(ticket, "", done);
    });
    // The refused names and the oversized avatar came after the accepted ones, so this also shows
    // that they replaced nothing.
    EXPECT_EQ(profile.displayName, longest);
    EXPECT_EQ(profile.avatarUrl, "50001;50008;30001;001");
    EXPECT_TRUE(profile.locationCountryCodes.empty());
}

TEST_P(BackendSuite, TitleDataAnswersTheKeysAsked) {
    harness->Store().SetTitleData("Season", "3");
    harness->Store().SetTitleData("Motd", "hello");
    const auto [id, ticket] = Player("device-1");
    const auto [status, data] = Await<BackendStatus, std::map<std::string, std::string>>(*harness, [&](auto done) {
        Client().GetTitleData(ticket, {"Season", "Absent"}, done);
    });
    // A key that does not exist is left out without an error, and Motd is missing because it was
    // not asked for.
    EXPECT_EQ(data, (std::map<std::string, std::string>{{"Season", "3"}}));
}

TEST_P(BackendSuite, StatisticsKeepTheMaximumAndTiesGoToTheFirst) {
    const auto [a, aTicket] = Player("device-a");
    const auto [b, bTicket] = Player("device-b");
    EXPECT_TRUE(Post(aTicket, kAllTime, 500).Ok());
    // A lower value is accepted as a success but leaves the 500 in place, so a client need not
    // compare before posting.
    EXPECT_TRUE(Post(aTicket, kAllTime, 200).Ok());
    // The same value posted later ranks below the earlier one, so b stands second.
    EXPECT_TRUE(Post(bTicket, kAllTime, 500).Ok());
    const auto [status, board] = Board(aTicket, kAllTime);
    ASSERT_EQ(board.entries.size(), 2u);
    EXPECT_EQ(IdsOf(board), (std::vector<std::string>{a, b}));
    EXPECT_EQ(board.entries[0].value, 500);
    EXPECT_EQ(board.entries[0].position, 0);
    EXPECT_EQ(board.entries[1].position, 1);
    EXPECT_FALSE(board.nextResetMs.has_value());  // the all-time statistic never resets

    EXPECT_EQ(Post(aTicket, "NoSuchStatistic", 1).code, errors::kInvalidParams);
    // One unknown name refuses the whole call, so the valid season value beside it must not reach
    // the board.
    const auto [mixed] = Await<BackendStatus>(*harness, [&](auto done) {
        Client().UpdatePlayerStatistics(aTicket, {{kSeason, 9}, {"NoSuchStatistic", 1}}, done);
    });
    EXPECT_EQ(mixed.code, errors::kInvalidParams);
    EXPECT_TRUE(std::get<1>(Board(aTicket, kSeason)).entries.empty());
    // A page holds at most 100 entries, and asking for more is an error, not a shortened answer.
    EXPECT_EQ(std::get<0>(Board(aTicket, kAllTime, 0, 101)).code, errors::kInvalidParams);
    EXPECT_EQ(std::get<0>(Board(aTicket, kAllTime, -1, 10)).code, errors::kInvalidParams);
}

TEST_P(BackendSuite, ABoardPagesFromAStartPosition) {
    std::vector<std::string> tickets;
    for (int i = 0; i < 5; ++i) {
        const auto [id, ticket] = Player("device-" + std::to_string(i));
        // The values run from 100 to 500, so the last player posted leads and position 3 holds
        // 200.
        Post(ticket, kAllTime, 100 * (i + 1));
        tickets.push_back(ticket);
    }
    // Ten are asked for but only positions 3 and 4 exist. Positions count from the top of the
    // board, not of the page.
    const auto [status, page] = Board(tickets[0], kAllTime, 3, 10);
    ASSERT_EQ(page.entries.size(), 2u);
    EXPECT_EQ(page.entries[0].position, 3);
    EXPECT_EQ(page.entries[0].value, 200);
}

TEST_P(BackendSuite, TheOwnPlayerIsAlwaysInAnAroundAnswer) {
    for (int i = 0; i < 8; ++i) {
        const auto [id, ticket] = Player("ranked-" + std::to_string(i));
        // Eight players with 1000 down to 930 take positions 0 to 7, which leaves 8 for the player
        // without a value.
        Post(ticket, kSeason, 1000 - 10 * i);
    }
    const auto [me, myTicket] = Player("valueless");
    const auto [status, board] = Around(myTicket, kSeason, 5);
    ASSERT_TRUE(status.Ok());
    ASSERT_EQ(board.entries.size(), 5u);
    EXPECT_EQ(board.entries.back().playFabId, me);
    EXPECT_EQ(board.entries.back().value, 0);
    EXPECT_EQ(board.entries.back().position, 8);
    // Centring five entries on position 8 would start at 6 and run past the end, so the window
    // moves up to cover 4 to 8.
    EXPECT_EQ(board.entries.front().position, 4);

    const auto [oneStatus, one] = Around(myTicket, kSeason, 1);
    // With room for one entry, it has to be the player itself.
    ASSERT_EQ(one.entries.size(), 1u);
    EXPECT_EQ(one.entries[0].playFabId, me);

    // This logs in an existing player again to get a ticket; it does not add a ninth one.
    const auto [top, topTicket] = Player("ranked-0");
    const auto [topStatus, topBoard] = Around(topTicket, kSeason, 5);
    EXPECT_EQ(topBoard.entries.front().playFabId, top);
    // At the top the window cannot reach upward, so it fills with positions 0 to 4 and keeps its
    // full size.
    EXPECT_EQ(topBoard.entries.size(), 5u);
    const auto [middle, middleTicket] = Player("ranked-4");
    const auto [midStatus, midBoard] = Around(middleTicket, kSeason, 3);
    // Away from both ends the player is centred: position 4 with three entries gives 3 to 5, so it
    // is at index 1.
    EXPECT_EQ(IdsOf(midBoard)[1], middle);
}

TEST_P(BackendSuite, AMonthBoundaryStartsANewSeasonAndTheOldOneStaysReadable) {
    const auto [id, ticket] = Player("device-1");
    EXPECT_TRUE(Post(ticket, kSeason, 700).Ok());
    const auto [status, january] = Around(ticket, kSeason, 1);
    EXPECT_EQ(january.version, 0);
    ASSERT_TRUE(january.nextResetMs);
    EXPECT_EQ(clients::BackendStatistics::IsoOfUtcMs(*january.nextResetMs), "2027-02-01T00:00:00.000Z");

    // The reset time itself already belongs to the new season, so no extra millisecond is added.
    harness->nowMs = *january.nextResetMs;
    const auto [febStatus, february] = Board(ticket, kSeason);
    EXPECT_EQ(february.version, 1);
    EXPECT_TRUE(february.entries.empty());
    EXPECT_EQ(clients::BackendStatistics::IsoOfUtcMs(*february.nextResetMs), "2027-03-01T00:00:00.000Z");
    // Naming version 0 reads the ended season, whose values are kept when the new one starts.
    const auto [oldStatus, previous] = Around(ticket, kSeason, 1, 0u);
    ASSERT_EQ(previous.entries.size(), 1u);
    EXPECT_EQ(previous.entries[0].value, 700);
    EXPECT_EQ(previous.version, 0);
    // Version 2 has not begun yet, and a version that does not exist is an error rather than an
    // empty board.
    EXPECT_EQ(std::get<0>(Around(ticket, kSeason, 1, 2u)).code, errors::kInvalidParams);

    // Forty days before 1 February is 23 December, inside no season started so far. The LL suffix
    // is needed because 40 times 86,400,000 is 3,456,000,000, more than a 32-bit int can hold.
    harness->nowMs -= 40LL * 86'400'000;  // the clock set back keeps the season and its reset
    const auto [backStatus, back] = Board(ticket, kSeason);
    EXPECT_EQ(back.version, 1);
    EXPECT_EQ(*back.nextResetMs, *february.nextResetMs);

    // Forty-five days after 1 March is 15 April, so two resets are due at once and the version
    // goes from 1 to 3.
    harness->nowMs = *february.nextResetMs + 45LL * 86'400'000;  // 1 March and 1 April passed at once
    const auto [sameId, later] = Player("device-1");  // the old ticket has expired meanwhile
    EXPECT_EQ(std::get<1>(Board(later, kSeason)).version, 3);
    const auto [versionsStatus, versions] = Await<BackendStatus, std::vector<clients::StatisticVersion>>(
        *harness, [&](auto done) { Client().GetPlayerStatisticVersions(later, kSeason, done); });
    // Versions 0 to 3 are all listed, including the one for March in which nobody called. Each
    // starts at a reset time, and the current one has no end yet.
    ASSERT_EQ(versions.size(), 4u);
    EXPECT_EQ(versions[1].activatedMs, *january.nextResetMs);
    EXPECT_FALSE(versions.back().deactivatedMs);
    EXPECT_EQ(std::get<1>(Board(later, kAllTime)).version, 0);
}

TEST_P(BackendSuite, PlayerStatisticsReadTheCurrentValues) {
    const auto [id, ticket] = Player("device-1");
    Post(ticket, kAllTime, 42);
    const auto [status, values] = Await<BackendStatus, std::vector<clients::StatisticValue>>(*harness, [&](auto done) {
        // An empty list of names asks for all statistics, but only those with a value come back:
        // the season one was never posted and is missing.
        Client().GetPlayerStatistics(ticket, {}, done);
    });
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].name, kAllTime);
    EXPECT_EQ(values[0].value, 42);
}

// A ban that comes while the player is logged in: its ticket answers 1002 (so the game drops the
// login) and stores nothing, and the player leaves every board, the others closing up.
TEST_P(BackendSuite, ABannedPlayerIsAnswered1002AndStandsOnNoBoard) {
    const auto [cheat, cheatTicket] = Player("cheat");
    const auto [me, myTicket] = Player("honest");
    ASSERT_TRUE(Post(cheatTicket, kAllTime, 900).Ok());
    ASSERT_TRUE(Post(cheatTicket, kSeason, 900).Ok());
    ASSERT_TRUE(Post(myTicket, kAllTime, 100).Ok());
    // The ban comes after both tickets were issued, so the answers below depend on a check made
    // with each request and not only at login.
    harness->Store().SetBanned(cheat, true);

    const auto [writeStatus, version] = Write(cheatTicket, {{"Coins", "99999"}});
    EXPECT_EQ(writeStatus.code, errors::kAccountBanned);
    EXPECT_EQ(writeStatus.name, "AccountBanned");
    EXPECT_EQ(Post(cheatTicket, kAllTime, 1000).code, errors::kAccountBanned);
    EXPECT_EQ(std::get<0>(Board(cheatTicket, kAllTime)).code, errors::kAccountBanned);
    // The store is asked directly, as the banned ticket can no longer read, to show that the
    // refused write left nothing.
    EXPECT_FALSE(harness->Store().GetUserData(cheat, UserDataKind::Player, cheat, std::nullopt).value.data);

    for (const char* statistic : {kAllTime, kSeason}) {
        SCOPED_TRACE(statistic);
        const auto [status, board] = Board(myTicket, statistic);
        ASSERT_TRUE(status.Ok());
        const auto ids = IdsOf(board);
        EXPECT_EQ(std::find(ids.begin(), ids.end(), cheat), ids.end());
    }
    const auto [aroundStatus, around] = Around(myTicket, kAllTime, 5);
    EXPECT_EQ(IdsOf(around), std::vector<std::string>{me});
    // The honest player was second with 100 against 900 and moves up to position 0.
    EXPECT_EQ(around.entries[0].position, 0);
    const auto [seasonStatus, season] = Around(myTicket, kSeason, 5);
    EXPECT_EQ(IdsOf(season), std::vector<std::string>{me});  // valueless, and still first
    const auto [byIdStatus, byId] = Await<BackendStatus, Leaderboard>(*harness, [&](auto done) {
        // Asking for the banned player by id with a valid ticket is answered as if the account did
        // not exist, not with the ban code.
        Client().GetLeaderboardAroundPlayer(myTicket, cheat, kAllTime, 5, std::nullopt, done);
    });
    EXPECT_EQ(byIdStatus.code, errors::kAccountNotFound);
}

// The explicit HarnessFactory turns the function into the suite's parameter type, and the prefix
// in each instantiation shows in the test names which backend failed.
INSTANTIATE_TEST_SUITE_P(Embedded, BackendSuite, ::testing::Values(HarnessFactory(MakeEmbeddedHarness)));
INSTANTIATE_TEST_SUITE_P(Http, BackendSuite, ::testing::Values(HarnessFactory(MakeHttpHarness)));

}  // namespace
}  // namespace qv::test
