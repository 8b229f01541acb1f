#include "engine/core/ApplicationRunner.h"

#include "engine/core/Log.h"
#include "engine/web/WebService.h"

#include "engine/core/WallClock.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <random>
#include <system_error>
#include <thread>

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* kFolderName = "quil-vantor";

bool IsSourceTree(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "assets", ec) && fs::is_regular_file(dir / "CMakeLists.txt", ec);
}
// 64 bits from the system's entropy; the clock and the process id when it has none to give.
std::uint64_t EntropySeed() {
    try {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (const std::exception& ex) {
        log::Warn("no system entropy for the random seed ({}); the clock seeds it", ex.what());
        return static_cast<std::uint64_t>(WallClock().UtcNowMs()) * 0x9e3779b97f4a7c15ULL ^
               static_cast<std::uint64_t>(getpid());
    }
}
}  // namespace

void ApplicationRunner::FinishHeldWork() {
    if (!gameWorld.exitHeld() || gameWorld.frozen()) return;
    log::Info("waiting up to {} s for work that holds the exit", kExitHoldSeconds);
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(kExitHoldSeconds);
    auto last = Clock::now();
    // Frames of real time, so that answers arrive as they would in the loop; the loop is bounded
    // by the deadline whatever the work does.
    while (gameWorld.exitHeld() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kExitHoldFrameMs));
        const auto now = Clock::now();
        gameWorld.Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    if (gameWorld.exitHeld()) log::Warn("work still held the exit after {} s; stopping anyway", kExitHoldSeconds);
}

ApplicationRunner::ApplicationRunner(LaunchOptions options, GameSetup setup)
    : options(std::move(options)), setup(std::move(setup)) {}

fs::path ApplicationRunner::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / kFolderName;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / kFolderName;
    }
    return fs::path("quil-vantor-data");
}

std::optional<fs::path> ApplicationRunner::FindAssetsDir(const fs::path& executable, const fs::path& sourceTreeHint) {
    std::error_code ec;
    if (!executable.empty()) {
        const fs::path exeDir = fs::weakly_canonical(executable, ec).parent_path();
        const fs::path installed = exeDir.parent_path() / "share" / kFolderName / "assets";
        if (fs::is_directory(installed, ec)) return installed;
        fs::path dir = exeDir;
        for (int level = 0; level < 6 && !dir.empty(); ++level) {
            if (IsSourceTree(dir)) return dir / "assets";
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
    }
    if (!sourceTreeHint.empty() && IsSourceTree(sourceTreeHint)) return sourceTreeHint / "assets";
    return std::nullopt;
}

fs::path ApplicationRunner::FindGeneratedDir(const fs::path& executable, const fs::path& buildTreeDefault) {
    std::error_code ec;
    if (!executable.empty()) {
        const fs::path exeDir = fs::weakly_canonical(executable, ec).parent_path();
        const fs::path installed = exeDir.parent_path() / "share" / kFolderName / "generated";
        if (fs::is_directory(installed, ec)) return installed;
    }
    return buildTreeDefault;
}

bool ApplicationRunner::SettleFolders(const fs::path& executable, const fs::path& sourceTreeHint) {
    const fs::path dataDir = options.dataDir.value_or(DefaultDataDir());
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir)) {
        log::Error("the data folder {} cannot be made: {}", dataDir.string(), ec ? ec.message() : "not a folder");
        return false;
    }
    log::AddFileSink(dataDir / "quil-vantor.log");
    gameWorld.paths().dataDir = dataDir;

    if (options.assetsDir) {
        if (!fs::is_directory(*options.assetsDir, ec)) {
            log::Warn("the assets folder {} does not exist", options.assetsDir->string());
        }
        gameWorld.paths().assetsDir = *options.assetsDir;
    } else if (const auto found = FindAssetsDir(executable, sourceTreeHint)) {
        gameWorld.paths().assetsDir = *found;
    } else {
        log::Warn("no assets folder found beside {}; pass --assets-dir", executable.string());
    }
    return true;
}

int ApplicationRunner::Run(FrontEnd& frontEnd, const fs::path& executable, const fs::path& sourceTreeHint) {
    if (!SettleFolders(executable, sourceTreeHint)) return 1;
    // Once per launch, before the game draws anything: each launch and install draws its own
    // numbers, and the seed in the start line (or --seed) repeats them.
    const std::uint64_t seed = options.seed.value_or(EntropySeed());
    gameWorld.random().Seed(seed);
    log::Info("quil-vantor starting; data in {}; random seed {}", gameWorld.paths().dataDir.string(), seed);
    if (setup) setup(gameWorld);
    if (!frontEnd.Open(gameWorld)) return 1;
    double frameSeconds = 0.0;
    while (!gameWorld.quitRequested() && frontEnd.BeginFrame(gameWorld, frameSeconds)) {
        gameWorld.Step(frameSeconds);
        frontEnd.EndFrame(gameWorld);
    }
    // The end of the run is the last time the app goes to the background: a window raised its
    // pause when it closed; the end of a headless run raises it here.
    if (!gameWorld.applicationPaused()) gameWorld.SetApplicationPaused(true);
    FinishHeldWork();
    // What the last pause hooks sent (the cloud save's upload) gets a few seconds to arrive.
    if (auto* web = gameWorld.GetService<WebService>()) web->FinishTransfers(WebService::kShutdownGraceSeconds);
    frontEnd.Close(gameWorld);
    log::Info("quil-vantor stopped after {} frames", gameWorld.time().frameCount);
    return 0;
}

}  // namespace engine
