/*
 * Checks how a device id is derived from a machine id, stored in a data folder and found again on
 * later starts. LoadOrCreate gets the data folder, the app name and an ordered list of machine id
 * files, and its result is compared with Derive for the same input. A valid stored id takes
 * precedence over the machine id files, and a random id stands in when no file is usable. Each
 * test has its own TempFolder, so no stored id leaks from one test into another.
 */
#include "engine/core/Log.h"
#include "engine/device/DeviceId.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using engine::DeviceId;
using qv::test::TempFolder;
using qv::test::WriteFile;

namespace {

// Serves as the key in Derive, so the derived ids depend on this text as well as on the machine
// id.
constexpr const char* kApp = "com.drovenik.quilvantor";
constexpr const char* kMachineA = "4c4c4544004b4a1080335ac04f4e3832";
constexpr const char* kMachineB = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// Upper-case digits fail. An empty string passes, because all_of holds for an empty range, so
// length needs a check of its own.
bool IsLowerHex(const std::string& id) {
    return std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

TEST(DeviceId, DerivationIsHmacSha256OfTheMachineIdKeyedWithTheApp) {
    // RFC 4231, test case 2: key "Jefe", data "what do ya want for nothing?".
    EXPECT_EQ(DeviceId::Derive("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(DeviceId, StableAcrossStartsAndKeptWhenTheMachineIdChangesOrDisappears) {
    TempFolder folder;
    const auto machineId = folder / "machine-id";
    // The line end is not part of the id: the expected value below is derived from the text
    // without it.
    WriteFile(machineId, std::string(kMachineA) + "\n");
    const auto data = folder / "data";

    // Spans all four LoadOrCreate calls below, so the search through its lines covers creating the
    // id as well as reading it back.
    engine::log::Capture capture;
    const std::string first = DeviceId::LoadOrCreate(data, kApp, {machineId});
    EXPECT_EQ(first, DeviceId::Derive(kMachineA, kApp));
    EXPECT_EQ(DeviceId::LoadOrCreate(data, kApp, {machineId}), first);

    WriteFile(machineId, std::string(kMachineB) + "\n");
    EXPECT_EQ(DeviceId::LoadOrCreate(data, kApp, {machineId}), first);
    std::filesystem::remove(machineId);
    EXPECT_EQ(DeviceId::LoadOrCreate(data, kApp, {machineId}), first);

    for (const std::string& line : capture.Lines()) {
        EXPECT_EQ(line.find(first), std::string::npos) << line;
        EXPECT_EQ(line.find(kMachineA), std::string::npos) << line;
    }
}

TEST(DeviceId, TwoMachinesGetTwoIdsAndTheSecondSourceIsTried) {
    TempFolder folder;
    const auto etc = folder / "etc-machine-id";
    const auto dbus = folder / "dbus-machine-id";
    WriteFile(etc, kMachineA);
    WriteFile(dbus, kMachineB);
    const std::string a = DeviceId::LoadOrCreate(folder / "a", kApp, {etc, dbus});
    // Uses another data folder, since the id stored under "a" would otherwise be returned. The
    // missing first file is passed over and the second is read.
    const std::string b = DeviceId::LoadOrCreate(folder / "b", kApp, {folder / "missing", dbus});
    EXPECT_NE(a, b);
    EXPECT_EQ(b, DeviceId::Derive(kMachineB, kApp));
    // The id is not the machine id itself.
    EXPECT_NE(a, kMachineA);
    // SHA-256 gives 32 bytes, written as two hex digits each.
    EXPECT_EQ(a.size(), 64u);
}

TEST(DeviceId, WithoutAnyMachineIdARandomIdIsMadeAndKept) {
    TempFolder folder;
    const auto empty = folder / "empty";
    const auto early = folder / "early";
    // Neither a blank line nor the placeholder below may count as a machine id: machines sharing
    // such a text would all derive the same id.
    WriteFile(empty, "\n");
    WriteFile(early, "uninitialized\n");  // what systemd leaves during an early boot
    const std::string id = DeviceId::LoadOrCreate(folder / "data", kApp, {folder / "missing", empty, early});
    // The save store keys its cipher with the first 8 characters: at least 8 ASCII ones.
    ASSERT_GE(id.size(), 8u);
    EXPECT_TRUE(IsLowerHex(id)) << id;
    // With no source files given, the same id can only come from the data folder.
    EXPECT_EQ(DeviceId::LoadOrCreate(folder / "data", kApp, {}), id);
    // A fresh folder yields a different id, so the fallback is not derived from the app name
    // alone.
    EXPECT_NE(DeviceId::LoadOrCreate(folder / "other", kApp, {}), id);
}

TEST(DeviceId, DamagedStoredIdIsReplacedByADerivedOne) {
    TempFolder folder;
    const auto machineId = folder / "machine-id";
    WriteFile(machineId, kMachineA);
    WriteFile(folder / "data" / "device-id", "not an id \xFF");
    engine::log::Capture capture;
    EXPECT_EQ(DeviceId::LoadOrCreate(folder / "data", kApp, {machineId}), DeviceId::Derive(kMachineA, kApp));
    EXPECT_TRUE(capture.Contains("damaged"));
}
