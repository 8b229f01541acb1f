// The command line, the folders the runner settles and a headless run.
#include "engine/core/ApplicationRunner.h"
#include "engine/core/CommandLine.h"
#include "engine/core/HeadlessFrontEnd.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Tests how a program launch is settled: arguments become options or an error message, and a
// runner built from options prepares its data folder, calls the game's setup and runs frames until
// the front end's limit or a quit request. This helper puts a program name first, as main would
// receive it, and returns the parser's variant for the tests to inspect. The runner tests fill in
// the options directly and work in a temporary folder of their own. The last test covers how the
// asset, generated and data folders are found, which needs no running game.
std::variant<LaunchOptions, std::string> ParseArgs(std::vector<const char*> args) {
    args.insert(args.begin(), "quil-vantor");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, AcceptsTheDocumentedOptions) {
    // Covers both spellings, a value as the next argument and a value after "=".
    const auto parsed = ParseArgs({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets-dir=/tmp/a"});
    // The streamed message is evaluated only if the assertion fails, which is when the variant
    // holds the string; the same pattern recurs below.
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& o = std::get<LaunchOptions>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, fs::path("/tmp/d"));
    EXPECT_EQ(o.assetsDir, fs::path("/tmp/a"));
    EXPECT_FALSE(o.screenshot);
    // A frame count is also accepted without --headless, and a screenshot needs the windowed run.
    const auto window = ParseArgs({"--frames=3", "--screenshot", "/tmp/shot.png"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(window)) << std::get<std::string>(window);
    EXPECT_EQ(std::get<LaunchOptions>(window).screenshot, fs::path("/tmp/shot.png"));
    // No arguments at all is a valid launch: windowed and unseeded.
    const auto plain = ParseArgs({});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(plain));
    EXPECT_FALSE(std::get<LaunchOptions>(plain).headless);
    EXPECT_FALSE(std::get<LaunchOptions>(plain).seed);
    // A seed spans 64 bits; a value that starts with "-" is given inline.
    const auto seeded = ParseArgs({"--seed", "18446744073709551615", "--data-dir=--odd-name"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(seeded)) << std::get<std::string>(seeded);
    // This is 2^64 - 1, the largest seed; the rejected cases below include the number one above
    // it.
    EXPECT_EQ(std::get<LaunchOptions>(seeded).seed, 18446744073709551615ULL);
    EXPECT_EQ(std::get<LaunchOptions>(seeded).dataDir, fs::path("--odd-name"));
    // Zero is a real seed, distinct from none given: an empty optional would not compare equal to
    // 0.
    EXPECT_EQ(std::get<LaunchOptions>(ParseArgs({"--seed=0"})).seed, 0u);
    EXPECT_FALSE(std::get<LaunchOptions>(plain).uiRects);
    EXPECT_EQ(std::get<LaunchOptions>(ParseArgs({"--ui-rects", "/tmp/rects.json"})).uiRects, fs::path("/tmp/rects.json"));
}

TEST(CommandLine, RejectsWhatItDoesNotKnowWithAMessage) {
    // Each row pairs the arguments with a fragment the error must contain. Between them they cover
    // unknown options, missing or empty values, numbers with trailing characters such as "12x",
    // numbers out of range, and options that do not go together.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
        {{"--headless", "--frames", "ten"}, "--frames"},
        {{"--headless", "--frames", "0"}, "--frames"},
        {{"--headless", "--frames", "12x"}, "--frames"},
        {{"--headless", "--frames"}, "--frames"},
        {{"--headless"}, "needs --frames"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--headless=yes", "--frames", "1"}, "takes no value"},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--ui-rects="}, "--ui-rects needs a file name"},
        {{"--ui-rects", "--headless"}, "option --ui-rects needs a file name, not the option '--headless'"},
        {{"--headless", "--frames", "1", "--screenshot", "a.png"}, "--screenshot needs the window"},
        // The next option is not the value of the one before.
        {{"--data-dir", "--headless", "--frames", "1"}, "option --data-dir needs a folder, not the option '--headless'"},
        {{"--assets-dir", "-h"}, "option --assets-dir needs a folder, not the option '-h'"},
        {{"--screenshot", "--frames", "2"}, "option --screenshot needs a file name, not the option '--frames'"},
        {{"--frames", "--headless"}, "option --frames needs a whole number of at least 1, not the option '--headless'"},
        {{"--seed"}, "option --seed needs a whole number"},
        {{"--seed", "-1"}, "option --seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "option --seed needs a whole number"},
        {{"--seed", "12ab"}, "option --seed needs a whole number"},
        {{"--seed="}, "option --seed needs a whole number"},
    };
    for (const auto& [args, message] : cases) {
        const auto parsed = ParseArgs(args);
        // An accepted row ends the test here, since there would be no message to read below.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args.front();
        // Searches for the fragment anywhere, so the wording around it may change freely.
        EXPECT_NE(std::get<std::string>(parsed).find(message), std::string::npos) << std::get<std::string>(parsed);
    }
}

// A scratch path for one test. The name comes from the running test's info, so an object may be
// made only while a test runs.
struct TempDir {
    // One folder per test and process, so parallel test runs do not share it.
    fs::path path = fs::temp_directory_path() /
                    ("qv-runner-" + std::to_string(getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same name left behind, but does not create the folder; a
    // test that writes files itself must make it first.
    TempDir() { fs::remove_all(path); }
    // Runs on every return from the test, including a failed ASSERT.
    ~TempDir() { fs::remove_all(path); }
};

TEST(ApplicationRunner, HeadlessRunMakesTheDataFolderSetsUpTheGameAndRunsNFrames) {
    const TempDir temp;
    LaunchOptions options;
    // Neither level exists yet, so the runner has to create the whole chain.
    options.dataDir = temp.path / "nested" / "data";
    options.assetsDir = temp.path;
    // Shows that the callback ran; without it, the check inside the callback could be skipped
    // unnoticed.
    bool setUp = false;
    ApplicationRunner runner(options, [&](World& w) {
        setUp = true;
        EXPECT_EQ(w.paths().dataDir, temp.path / "nested" / "data");
    });
    HeadlessFrontEnd frontEnd(120);
    EXPECT_EQ(runner.Run(frontEnd), 0);
    EXPECT_TRUE(setUp);
    EXPECT_TRUE(fs::is_directory(temp.path / "nested" / "data"));
    EXPECT_TRUE(fs::exists(temp.path / "nested" / "data" / "quil-vantor.log"));
    EXPECT_EQ(runner.world().time().frameCount, 120);
    EXPECT_NEAR(runner.world().time().time, 2.0f, 1e-4f);  // 120 frames of 1/60 s
}

// The first number each launch draws, seeded as `seed` says.
std::uint64_t FirstDraw(const fs::path& dataDir, std::optional<std::uint64_t> seed) {
    LaunchOptions options;
    options.dataDir = dataDir;
    options.seed = seed;
    std::uint64_t first = 0;
    // Draws inside the setup callback. The comparison with Random(42) below holds only while
    // nothing draws from the world's source before this point.
    ApplicationRunner runner(options, [&](World& w) { first = w.random().NextU64(); });
    HeadlessFrontEnd frontEnd(1);
    // EXPECT, because ASSERT returns without a value and cannot be used in a function that returns
    // one.
    EXPECT_EQ(runner.Run(frontEnd), 0);
    return first;
}

TEST(ApplicationRunner, EachLaunchDrawsItsOwnNumbersUnlessASeedIsGiven) {
    const TempDir temp;
    const std::uint64_t first = FirstDraw(temp.path, std::nullopt);
    const std::uint64_t second = FirstDraw(temp.path, std::nullopt);
    EXPECT_NE(first, second);  // equal only once in 2^64
    EXPECT_NE(first, Random().NextU64());  // nor the draw of the source's fixed default seed
    // A given seed repeats the draws, and names the same source a test would seed by hand.
    EXPECT_EQ(FirstDraw(temp.path, 42), FirstDraw(temp.path, 42));
    // Ties the option to the generator itself: the seed must reach it unchanged, not merely give
    // repeatable numbers.
    EXPECT_EQ(FirstDraw(temp.path, 42), Random(42).NextU64());
    EXPECT_NE(FirstDraw(temp.path, 42), FirstDraw(temp.path, 43));
}

TEST(ApplicationRunner, QuitRequestEndsTheLoopAndAnUnusableDataFolderFails) {
    const TempDir temp;
    fs::create_directories(temp.path);
    LaunchOptions options;
    options.dataDir = temp.path / "data";
    // Quits during setup, before any frame. The front end would allow 1000 frames, so the count of
    // 0 shows that the request is honoured before the first one.
    ApplicationRunner quitting(options, [](World& w) { w.RequestQuit(); });
    HeadlessFrontEnd frontEnd(1000);
    EXPECT_EQ(quitting.Run(frontEnd), 0);
    EXPECT_EQ(quitting.world().time().frameCount, 0);

    // The temporary stream closes at the end of this statement, leaving an ordinary file where the
    // next path needs a folder.
    std::ofstream(temp.path / "file") << "x";
    options.dataDir = temp.path / "file" / "data";  // under a file: cannot be made
    ApplicationRunner failing(options, {});
    HeadlessFrontEnd again(1);
    // The failure comes back as exit code 1 from Run, not as an exception.
    EXPECT_EQ(failing.Run(again), 1);
}

TEST(ApplicationRunner, FindsTheSourceTreesAssetsFromTheBuildTreeAndDefaultsToXdg) {
    const TempDir temp;
    // Lays out a source tree, with assets beside CMakeLists.txt, and a build folder inside it. The
    // executables named below are never created; only their paths are passed in.
    fs::create_directories(temp.path / "src" / "assets");
    std::ofstream(temp.path / "src" / "CMakeLists.txt") << "";
    fs::create_directories(temp.path / "src" / "build" / "test" / "app");
    // The program sits three folders below src, so the search has to look beyond its nearest
    // parents.
    EXPECT_EQ(ApplicationRunner::FindAssetsDir(temp.path / "src" / "build" / "test" / "app" / "quil-vantor"),
              temp.path / "src" / "assets");
    // The installed layout: the program in bin, its data under share in the same prefix.
    fs::create_directories(temp.path / "prefix" / "bin");
    fs::create_directories(temp.path / "prefix" / "share" / "quil-vantor" / "assets");
    EXPECT_EQ(ApplicationRunner::FindAssetsDir(temp.path / "prefix" / "bin" / "quil-vantor"),
              temp.path / "prefix" / "share" / "quil-vantor" / "assets");
    // Nothing lies near this executable, so the source folder given as second argument decides;
    // without it, the next check gets an empty result.
    EXPECT_EQ(ApplicationRunner::FindAssetsDir(temp.path / "elsewhere" / "quil-vantor", temp.path / "src"),
              temp.path / "src" / "assets");
    EXPECT_FALSE(ApplicationRunner::FindAssetsDir(temp.path / "elsewhere" / "quil-vantor").has_value());
    // The generated sprites and sounds: installed beside bin, else the build tree's own folder.
    fs::create_directories(temp.path / "prefix" / "share" / "quil-vantor" / "generated");
    // The installed folder wins although a build folder is given too.
    EXPECT_EQ(ApplicationRunner::FindGeneratedDir(temp.path / "prefix" / "bin" / "quil-vantor", "/build/generated"),
              temp.path / "prefix" / "share" / "quil-vantor" / "generated");
    // No installed folder belongs to this program path, so the given one comes back as it is; the
    // test never creates it.
    EXPECT_EQ(ApplicationRunner::FindGeneratedDir(temp.path / "src" / "build" / "test" / "app" / "quil-vantor", "/build/generated"),
              fs::path("/build/generated"));

    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because setenv may invalidate the pointer getenv returned. The optional
    // keeps "not set" apart from "set but empty".
    const std::optional<std::string> saved = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
    setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    EXPECT_EQ(ApplicationRunner::DefaultDataDir(), fs::path("/srv/xdg/quil-vantor"));
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    EXPECT_NE(ApplicationRunner::DefaultDataDir(), fs::path("relative/quil-vantor"));
    // The environment belongs to the whole process, so later tests would see the change. The
    // checks above are EXPECTs, so a failed one still reaches this restore.
    if (saved) {
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
