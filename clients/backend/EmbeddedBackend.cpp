#include "clients/backend/EmbeddedBackend.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <utility>

namespace qv::clients {
namespace {

std::vector<StatisticDefinition> StatisticsOf(const engine::World& world) {
    const auto file = world.paths().assetsDir / "backend" / "statistics.json";
    std::string why;
    if (auto definitions = BackendStatistics::Load(file, why)) return std::move(*definitions);
    if (!world.paths().assetsDir.empty()) engine::log::Warn("backend statistics {}: {}; none defined", file.string(), why);
    return {};
}

BackendStore::Options OptionsOf(engine::World& world) {
    const auto& dataDir = world.paths().dataDir;
    return BackendStore::Options{
        .file = dataDir.empty() ? std::filesystem::path() : dataDir / EmbeddedBackend::kFileName,
        .statistics = StatisticsOf(world),
        .utcNowMs = [&world] { return world.wallClock().UtcNowMs(); },
    };
}

std::unique_ptr<BackendStore> OpenStore(BackendStore::Options options) {
    std::string why;
    const auto file = options.file;
    if (auto store = BackendStore::Open(options, BackendStore::OnDamage::MoveAside, why)) return store;
    engine::log::Error("backend store {} cannot be opened ({}); the backend keeps its records in memory", file.string(), why);
    options.file.clear();
    return BackendStore::Open(std::move(options), BackendStore::OnDamage::MoveAside, why);
}

BackendStatus Unreachable() { return backend_errors::Make(backend_errors::kServiceUnavailable, "the backend is unreachable"); }

}  // namespace

EmbeddedBackend::EmbeddedBackend(engine::World& world) : EmbeddedBackend(OptionsOf(world)) {}

EmbeddedBackend::EmbeddedBackend(BackendStore::Options options) : store(OpenStore(std::move(options))) {}

template <class... Args, class Callback>
void EmbeddedBackend::Answer(Callback done, Args... args) {
    answers.push_back([done = std::move(done), ... args = std::move(args)] {
        if (done) done(args...);
    });
}

template <class Result, class Callback, class Work>
void EmbeddedBackend::Serve(const std::string& ticket, Callback done, Work work) {
    if (!online) return Answer(std::move(done), Unreachable(), Result{});
    const auto player = store->Authenticate(ticket);
    if (!player.status.Ok()) return Answer(std::move(done), player.status, Result{});
    auto outcome = work(player.value);
    Answer(std::move(done), std::move(outcome.status), std::move(outcome.value));
}

void EmbeddedBackend::LoginWithCustomId(std::string customId, bool createAccount, LoginCallback done) {
    loginRequests.push_back({customId, createAccount});
    LoginResult result;
    if (!online) {
        result = FailedLogin(Unreachable());
    } else {
        result = store->Login(customId, createAccount);
    }
    Answer(std::move(done), std::move(result));
}

void EmbeddedBackend::GetPlayerProfile(const std::string& ticket, const std::string& playFabId, ProfileCallback done) {
    Serve<PlayerProfile>(ticket, std::move(done), [&](const std::string& player) {
        return store->GetProfile(playFabId.empty() ? player : playFabId);
    });
}

void EmbeddedBackend::UpdateUserTitleDisplayName(const std::string& ticket, const std::string& displayName,
                                                 StatusCallback done) {
    if (!online) return Answer(std::move(done), Unreachable());
    const auto player = store->Authenticate(ticket);
    Answer(std::move(done), player.status.Ok() ? store->UpdateDisplayName(player.value, displayName) : player.status);
}

void EmbeddedBackend::UpdateAvatarUrl(const std::string& ticket, const std::string& url, StatusCallback done) {
    if (!online) return Answer(std::move(done), Unreachable());
    const auto player = store->Authenticate(ticket);
    Answer(std::move(done), player.status.Ok() ? store->UpdateAvatarUrl(player.value, url) : player.status);
}

void EmbeddedBackend::GetUserData(const std::string& ticket, UserDataKind kind, const std::string& playFabId,
                                  const std::optional<std::vector<std::string>>& keys, UserDataCallback done) {
    Serve<UserDataResult>(ticket, std::move(done), [&](const std::string& player) {
        return store->GetUserData(player, kind, playFabId.empty() ? player : playFabId, keys);
    });
}

void EmbeddedBackend::UpdateUserData(const std::string& ticket, UserDataKind kind,
                                     const std::map<std::string, std::string>& data,
                                     const std::vector<std::string>& keysToRemove, DataPermission permission,
                                     VersionCallback done) {
    Serve<std::uint32_t>(ticket, std::move(done), [&](const std::string& player) {
        return store->UpdateUserData(player, kind, data, keysToRemove, permission);
    });
}

void EmbeddedBackend::GetTitleData(const std::string& ticket, const std::vector<std::string>& keys,
                                   TitleDataCallback done) {
    Serve<std::map<std::string, std::string>>(ticket, std::move(done),
                                              [&](const std::string&) { return store->GetTitleData(keys); });
}

void EmbeddedBackend::UpdatePlayerStatistics(const std::string& ticket, const std::vector<StatisticUpdate>& statistics,
                                             StatusCallback done) {
    if (!online) return Answer(std::move(done), Unreachable());
    const auto player = store->Authenticate(ticket);
    Answer(std::move(done), player.status.Ok() ? store->UpdateStatistics(player.value, statistics) : player.status);
}

void EmbeddedBackend::GetLeaderboard(const std::string& ticket, const std::string& statisticName, int startPosition,
                                     int maxCount, LeaderboardCallback done) {
    Serve<Leaderboard>(ticket, std::move(done), [&](const std::string&) {
        return store->GetLeaderboard(statisticName, startPosition, maxCount);
    });
}

void EmbeddedBackend::GetLeaderboardAroundPlayer(const std::string& ticket, const std::string& playFabId,
                                                 const std::string& statisticName, int maxCount,
                                                 std::optional<std::uint32_t> version, LeaderboardCallback done) {
    Serve<Leaderboard>(ticket, std::move(done), [&](const std::string& player) {
        return store->GetLeaderboardAround(playFabId.empty() ? player : playFabId, statisticName, maxCount,
                                           version ? std::optional<std::int64_t>(*version) : std::nullopt);
    });
}

void EmbeddedBackend::GetPlayerStatistics(const std::string& ticket, const std::vector<std::string>& names,
                                          StatisticsCallback done) {
    Serve<std::vector<StatisticValue>>(ticket, std::move(done), [&](const std::string& player) {
        return store->GetPlayerStatistics(player, names);
    });
}

void EmbeddedBackend::GetPlayerStatisticVersions(const std::string& ticket, const std::string& statisticName,
                                                 StatisticVersionsCallback done) {
    Serve<std::vector<StatisticVersion>>(ticket, std::move(done), [&](const std::string&) {
        return store->GetStatisticVersions(statisticName);
    });
}

void EmbeddedBackend::OnFrameBegin() {
    // Taken out first: an answer that makes a new request queues it for the next frame.
    auto due = std::exchange(answers, {});
    for (auto& answer : due) answer();
}

}  // namespace qv::clients
