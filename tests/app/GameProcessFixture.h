#pragma once
// A test that runs the game executable headless on the sandbox's data folder, whose preference
// store is the program's: the store is closed here while the program runs.

#include "tests/support/TempFolder.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/device/DeviceId.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace qv::test {

class GameProcessFixture : public GameTest {
protected:
    std::filesystem::path DataDir() const { return sandbox.StoreFile().parent_path(); }
    // What the last run printed.
    std::filesystem::path RunOutput() const { return DataDir() / "run-output.txt"; }

    // Runs the game for `frames` frames; true when it exits with 0 (else a failure with its output).
    bool RunGame(int frames) {
        sandbox.CloseStore();
        const std::string command = "'" + std::string(QV_GAME_EXECUTABLE) + "' --headless --frames " +
                                    std::to_string(frames) + " --data-dir '" + DataDir().string() + "' > '" +
                                    RunOutput().string() + "' 2>&1";
        const int status = std::system(command.c_str());
        sandbox.ReopenStore();
        EXPECT_EQ(status, 0) << "the game exited with " << status << ":\n" << ReadFile(RunOutput());
        return status == 0;
    }

    // The program and this test key the integrity copies by the same device id.
    void WriteDeviceId() {
        std::ofstream(DataDir() / engine::DeviceId::kFileName) << GameSandbox::kDeviceId << "\n";
        sandbox.UseDeviceId(std::string(GameSandbox::kDeviceId));
    }
};

}  // namespace qv::test
