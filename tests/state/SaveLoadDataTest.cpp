#include "state/SaveLoadData.h"

#include "state/GameHost.h"
#include "state/Util.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace qv {
namespace {

class SaveLoadDataTest : public test::GameTest {
protected:
    engine::PreferenceStore& Store() { return sandbox.Store(); }
};

TEST_F(SaveLoadDataTest, TextsRoundTripByteForByteIncludingUtf8) {
    const std::string texts[] = {"0", "1234567", "R.004711", "Chén Jìng 陈静", "Zoë Ångström-Ørsted", "🏄‍♀️ runner", "a;b;c",
                                 // 8 and 16 bytes: whole blocks get a whole padding block.
                                 "12345678", "1234567812345678"};
    for (const std::string& text : texts) {
        SaveLoadData::SaveData("Name", text, true);
        EXPECT_EQ(SaveLoadData::LoadData("Name", true), text);
        sandbox.ReopenStore();
        EXPECT_EQ(SaveLoadData::LoadData("Name", true), text) << "after reopening";
    }
}

TEST_F(SaveLoadDataTest, TheKeyComesFromTheDeviceBeforeTheFirstCopyEvenWithoutAProfileLoad) {
    // The process starts with the 6-character built-in key, which the cipher refuses.
    EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::DefaultKey());
    EXPECT_EQ(SaveLoadData::khoaBiMat.size(), 6u);
    SaveLoadData::SaveData("SaveCoin", "250", true);
    EXPECT_EQ(SaveLoadData::khoaBiMat, std::string(test::GameSandbox::kDeviceId.substr(0, 8)));
    const std::string copy = Store().GetString("SaveCoinmh");
    EXPECT_NE(copy, "250");  // really enciphered
    EXPECT_EQ(copy.size(), 12u);  // one DES block in Base64
    EXPECT_EQ(Util::Decrypt(copy, SaveLoadData::khoaBiMat), "250");
}

TEST_F(SaveLoadDataTest, TamperedOrForeignEntriesReadAsAbsent) {
    const struct {
        const char* what;
        void (*tamper)(engine::PreferenceStore&);
    } cases[] = {
        {"value edited by hand", [](engine::PreferenceStore& s) { s.SetString("SaveCoin", "999999"); }},
        {"copy edited by hand", [](engine::PreferenceStore& s) { s.SetString("SaveCoinmh", "AAAAAAAAAAAAAAAA"); }},
        {"copy not Base64", [](engine::PreferenceStore& s) { s.SetString("SaveCoinmh", "not a copy!"); }},
        {"copy deleted", [](engine::PreferenceStore& s) { s.DeleteKey("SaveCoinmh"); }},
        {"value deleted", [](engine::PreferenceStore& s) { s.DeleteKey("SaveCoin"); }},
        // Under a refused key the copy would be the value itself; it must never count.
        {"same text under key and copy",
         [](engine::PreferenceStore& s) { s.SetStrings({{"SaveCoin", "999"}, {"SaveCoinmh", "999"}}); }},
        {"same Base64 text under key and copy",
         [](engine::PreferenceStore& s) { s.SetStrings({{"SaveCoin", "QUJDRA=="}, {"SaveCoinmh", "QUJDRA=="}}); }},
        {"empty value with a good copy",
         [](engine::PreferenceStore& s) { s.SetString("SaveCoin", ""); }},
    };
    for (const auto& c : cases) {
        SaveLoadData::SaveData("SaveCoin", "250", true);
        ASSERT_EQ(SaveLoadData::LoadData("SaveCoin", true), "250");
        c.tamper(Store());
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "") << c.what;
    }
}

TEST_F(SaveLoadDataTest, AProfileCopiedToAnotherDeviceReadsAsNew) {
    SaveLoadData::SaveData("SaveCoin", "250", true);
    SaveLoadData::SaveData("myName", "Zoë", true);
    // "7d..." differs from "3fa91c07" beyond the low bit of each byte, which DES ignores.
    sandbox.UseDeviceId("7de05b3319ac42f8b6d0c4e2a1f9385d7c6b5a4e3d2c1b0a9f8e7d6c5b4a3928");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("myName", true), "");
    // Back on the first device the profile is whole.
    sandbox.UseDeviceId(std::string(test::GameSandbox::kDeviceId));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "250");
}

TEST_F(SaveLoadDataTest, PlainReadsAndDeletes) {
    SaveLoadData::SaveData("SaveCoin", "250", true);
    Store().SetString("SaveCoin", "999");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), "999");  // no check without MaHoa
    SaveLoadData::DeleteVar("SaveCoin");
    EXPECT_FALSE(Store().HasKey("SaveCoin"));
    EXPECT_FALSE(Store().HasKey("SaveCoinmh"));
    SaveLoadData::DeleteVar("NeverWritten");  // harmless
    SaveLoadData::SaveData("A", "1", true);
    SaveLoadData::DeleteAllVar("");
    EXPECT_FALSE(Store().HasKey("A"));
}

TEST_F(SaveLoadDataTest, ShiftHelpersInvertEachOther) {
    EXPECT_EQ(SaveLoadData::banKyTu.size(), 67u);
    const std::string shifted = SaveLoadData::MaHoaVigenere("Quil Vantor 2026!", "key");
    EXPECT_NE(shifted, "Quil Vantor 2026!");
    EXPECT_EQ(SaveLoadData::GiaiMaVigenere(shifted, "key"), "Quil Vantor 2026!");
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("!"), -1);
}

// A child process saves the coin balance in a loop and is killed at an arbitrary moment; the
// value must never be left without its copy, which would read the balance as absent (0).
TEST_F(SaveLoadDataTest, AKillWhileSavingNeverLeavesAValueWithoutItsCopy) {
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        sandbox.CloseStore();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            engine::PreferenceStore store(sandbox.StoreFile());
            GameHost::BindStore(&store);
            for (int coins = 1;; ++coins) {
                SaveLoadData::SaveData("SaveCoin", std::to_string(coins), true);
                if (coins == 3 + round) {
                    const char signal = 'k';
                    if (write(ready[1], &signal, 1) != 1) _exit(2);
                }
            }
        }
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);  // the child has saved a few times and goes on
        close(ready[0]);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        sandbox.ReopenStore();
        const std::string value = Store().GetString("SaveCoin");
        ASSERT_FALSE(value.empty()) << "round " << round;
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), value) << "round " << round;
        EXPECT_GE(std::stoi(value), 3 + round);
    }
}

}  // namespace
}  // namespace qv
