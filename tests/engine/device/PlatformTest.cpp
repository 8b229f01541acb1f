/*
 * Checks the choice of the data folder and a Platform's start from files already in it. OptionsIn
 * directs the environment and the machine id file into a TempFolder, so the outcome does not
 * depend on the user's own home. The Platform test writes its input files first, uses one Platform
 * and lets it go, then builds a second on the same folder to see what was kept.
 */
#include "engine/device/DataFolder.h"
#include "engine/device/Platform.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using engine::Environment;
using engine::Platform;
using qv::test::TempFolder;

namespace {

Platform::Options OptionsIn(const TempFolder& folder) {
    Platform::Options options;
    // HOME is left out, so the data folder must come from XDG_DATA_HOME. LANG is what the language
    // check below relies on.
    options.environment = Environment::Of({{"XDG_DATA_HOME", folder.Path().string()}, {"LANG", "zh_CN.UTF-8"}});
    options.machineIdFiles = {folder / "machine-id"};
    options.logToFile = false;
    return options;
}

}  // namespace

TEST(DataFolder, GivenThenXdgThenHome) {
    TempFolder folder;
    const auto given = folder / "given";
    const auto xdg = folder / "xdg";
    const auto home = folder / "home";
    struct Case {
        std::optional<std::filesystem::path> given;
        std::map<std::string, std::string, std::less<>> variables;
        std::filesystem::path expected;
    };
    // Each row takes away the source that won before: the given path, then XDG_DATA_HOME, then
    // HOME alone. A relative XDG_DATA_HOME is treated as if it were unset.
    const Case cases[] = {
        {given, {{"XDG_DATA_HOME", xdg.string()}, {"HOME", home.string()}}, given},
        {std::nullopt, {{"XDG_DATA_HOME", xdg.string()}, {"HOME", home.string()}}, xdg / "quil-vantor"},
        {std::nullopt, {{"XDG_DATA_HOME", "relative/ignored"}, {"HOME", home.string()}},
         home / ".local" / "share" / "quil-vantor"},
        {std::nullopt, {{"HOME", home.string()}}, home / ".local" / "share" / "quil-vantor"},
    };
    for (const Case& c : cases) {
        const auto resolved = engine::DataFolder::Resolve(c.given, "quil-vantor", Environment::Of(c.variables));
        EXPECT_EQ(resolved, c.expected);
        // Resolve also has to create the folder. The last two rows share one path, so the final
        // row covers a folder that already exists.
        EXPECT_TRUE(std::filesystem::is_directory(resolved)) << resolved;
    }
}

TEST(Platform, StartsFromTheDataFolderAndTheSettingsFile) {
    TempFolder folder;
    qv::test::WriteFile(folder / "machine-id", "4c4c4544004b4a1080335ac04f4e3832\n");
    // The path a Platform resolves from OptionsIn. The settings file must be there before the
    // Platform is built for its values to count.
    const auto data = folder / "quil-vantor";
    qv::test::WriteFile(data / "settings.json", R"({"web.timeoutSeconds": 5, "network.reachable": false})");
    std::string firstId;
    {
        // The inner scope ends this Platform before the next one opens the same folder, so the
        // second works from what was left on disk.
        Platform platform(OptionsIn(folder));
        EXPECT_EQ(platform.App().PersistentDataPath(), data);
        EXPECT_EQ(platform.App().GetSystemLanguage(), engine::SystemLanguage::ChineseSimplified);
        EXPECT_EQ(platform.App().Identifier(), "com.drovenik.quilvantor");
        EXPECT_FALSE(platform.App().IsInternetReachable());
        EXPECT_DOUBLE_EQ(platform.Web().GetOptions().timeoutSeconds, 5.0);
        EXPECT_TRUE(platform.Store().IsPersistent());
        platform.Store().SetString("SaveCoin", "10");
        firstId = platform.App().DeviceUniqueIdentifier();
        EXPECT_GE(firstId.size(), 8u);
        platform.App().OpenURL("market://details?id=com.drovenik.quilvantor");
        // Quit only records a request; the calls after it are still answered.
        platform.App().Quit();
        // Taking the list also empties it, so the next call returns nothing.
        EXPECT_EQ(platform.App().TakeOpenedUrls(), std::vector<std::string>{"market://details?id=com.drovenik.quilvantor"});
        EXPECT_TRUE(platform.App().TakeOpenedUrls().empty());
        EXPECT_TRUE(platform.App().QuitRequested());
    }
    EXPECT_TRUE(std::filesystem::exists(data / "preferences.sqlite"));
    // Without its source the id can no longer be derived, so a match below proves that it was
    // stored.
    std::filesystem::remove(folder / "machine-id");
    Platform again(OptionsIn(folder));
    EXPECT_EQ(again.App().DeviceUniqueIdentifier(), firstId);
    EXPECT_EQ(again.Store().GetString("SaveCoin"), "10");
}
