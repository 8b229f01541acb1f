// Two game clients, each with its data folder and so its own device id, on one server through
// the game's HTTP backend: what one publishes, the other sees.

#include "clients/backend/HttpBackend.h"

#include "engine/device/DeviceId.h"

#include "tests/server/ServerStand.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace qv::test {
namespace {

using clients::BackendStatus;
using clients::Leaderboard;
using clients::LoginResult;
using clients::UserDataKind;
using clients::UserDataResult;

class GameClient final {
public:
    explicit GameClient(const std::string& root)
        : deviceId(engine::DeviceId::LoadOrCreate(dataFolder.Path(), "com.drovenik.quilvantor", {})),
          backend(root, engine::WebClient::Options{}) {}

    // Starts a request and lets frames pass until its one answer arrives.
    template <class... T, class Start>
    std::tuple<T...> Await(Start&& start) {
        // Stays empty until the callback fires, so an answer made of default values still counts
        // as an answer.
        std::optional<std::tuple<T...>> answer;
        start([&](const T&... args) { answer.emplace(args...); });
        // The loop is bounded at 400 frames so that a lost answer fails the test instead of
        // hanging it. An answer given inside start itself skips the loop.
        for (int frame = 0; frame < 400 && !answer; ++frame) {
            backend.Wait(20);
            backend.OnFrameBegin();
        }
        EXPECT_TRUE(answer) << "no answer";
        // After a timeout the caller gets default values, so its own checks still run on a valid
        // tuple.
        return answer.value_or(std::tuple<T...>{});
    }
    // Serves the requests that answer with a status alone and unwraps the one-element tuple.
    BackendStatus Status(const std::function<void(clients::BackendClient::StatusCallback)>& start) {
        return std::get<0>(Await<BackendStatus>(start));
    }
    // Must run before any request that carries the ticket. A failed ASSERT leaves only this
    // function, with id and ticket still empty, and the test body goes on.
    void LogIn() {
        const auto [login] = Await<LoginResult>([&](auto done) { backend.LoginWithCustomId(deviceId, true, done); });
        ASSERT_TRUE(login.success) << login.errorMessage;
        id = login.playFabId;
        ticket = login.sessionTicket;
    }
    // A bad status is reported but does not stop the test, so callers check the number of entries
    // before they index into the board.
    Leaderboard Board(const std::string& statistic) {
        const auto [status, board] = Await<BackendStatus, Leaderboard>(
            [&](auto done) { backend.GetLeaderboard(ticket, statistic, 0, 100, done); });
        EXPECT_TRUE(status.Ok()) << status.message;
        return board;
    }

    // Declared before deviceId because members are initialised in declaration order and the device
    // id is created from this folder's path.
    TempFolder dataFolder;
    std::string deviceId;
    clients::HttpBackend backend;
    std::string id;
    std::string ticket;
};

TEST(TwoGameClients, TheSecondSeesTheFirstOnBothBoardsAndReadsItsPublicKeys) {
    ServerStand stand;
    ASSERT_TRUE(stand.Started()) << stand.Why();
    GameClient first(stand.Root());
    GameClient second(stand.Root());
    // Each client owns a separate data folder, so each creates its own device id. With equal ids
    // both would log in under the same custom id.
    ASSERT_NE(first.deviceId, second.deviceId);
    first.LogIn();
    second.LogIn();
    ASSERT_NE(first.id, second.id);

    const std::string look = "50003;50009;30002;004";
    EXPECT_TRUE(first.Status([&](auto done) { first.backend.UpdateUserTitleDisplayName(first.ticket, "First", done); }).Ok());
    EXPECT_TRUE(first.Status([&](auto done) { first.backend.UpdateAvatarUrl(first.ticket, look, done); }).Ok());
    EXPECT_TRUE(first.Status([&](auto done) {
        // The first player leads on both statistics, 700 to 300 and 1500 to 300, so one expected
        // order serves both boards below.
        first.backend.UpdatePlayerStatistics(first.ticket, {{"QuilRunner", 700}, {"QuilRunnerGlobal", 1500}}, done);
    }).Ok());
    EXPECT_TRUE(second.Status([&](auto done) {
        second.backend.UpdatePlayerStatistics(second.ticket, {{"QuilRunner", 300}, {"QuilRunnerGlobal", 300}}, done);
    }).Ok());
    // One call carries one permission for all its keys, so the public and the private keys need
    // separate writes.
    const auto write = [&](const std::map<std::string, std::string>& data, clients::DataPermission permission) {
        const auto [status, version] = first.Await<BackendStatus, std::uint32_t>([&](auto done) {
            first.backend.UpdateUserData(first.ticket, UserDataKind::Player, data, {}, permission, done);
        });
        EXPECT_TRUE(status.Ok()) << status.message;
    };
    write({{"Coins", "120"}, {"Heros", "30001;30002"}}, clients::DataPermission::Public);
    write({{"Secret", "kept"}}, clients::DataPermission::Private);

    for (const char* statistic : {"QuilRunner", "QuilRunnerGlobal"}) {
        SCOPED_TRACE(statistic);
        const Leaderboard board = second.Board(statistic);
        ASSERT_EQ(board.entries.size(), 2u);
        EXPECT_EQ(board.entries[0].playFabId, first.id);
        EXPECT_EQ(board.entries[0].displayName, "First");
        ASSERT_TRUE(board.entries[0].profile);
        EXPECT_EQ(board.entries[0].profile->avatarUrl, look);
        EXPECT_EQ(board.entries[1].playFabId, second.id);
    }
    // Asked for by the second player, the answer still starts with the leader at 700, since only
    // two players have posted.
    const auto [aroundStatus, around] = second.Await<BackendStatus, Leaderboard>([&](auto done) {
        second.backend.GetLeaderboardAroundPlayer(second.ticket, "", "QuilRunner", 5, std::nullopt, done);
    });
    ASSERT_EQ(around.entries.size(), 2u);
    EXPECT_EQ(around.entries[0].value, 700);

    // The second player's ticket reads the first player's id, which is what brings the permission
    // of each key into play.
    const auto [readStatus, data] = second.Await<BackendStatus, UserDataResult>([&](auto done) {
        second.backend.GetUserData(second.ticket, UserDataKind::Player, first.id, std::nullopt, done);
    });
    ASSERT_TRUE(readStatus.Ok()) << readStatus.message;
    ASSERT_TRUE(data.data);
    EXPECT_EQ(data.data->at("Coins").value, "120");
    EXPECT_EQ(data.data->at("Heros").value, "30001;30002");
    EXPECT_FALSE(data.data->contains("Secret"));  // a private key stays its owner's
}

}  // namespace
}  // namespace qv::test
