#pragma once
// The game state as Modules keeps it: a StatusGame that logs each change at info level
// ("game state over -> menu"), so a run's log shows the game's way through its states and a test
// of the window waits on those lines. Reads, comparisons and switches take it as a StatusGame.

#include "state/StatusGame.h"

#include <string_view>

namespace qv {

class LoggedStatusGame final {
public:
    constexpr LoggedStatusGame(StatusGame initial = StatusGame::menu) : value(initial) {}  // implicit: set from a StatusGame
    LoggedStatusGame(const LoggedStatusGame&) = default;
    LoggedStatusGame& operator=(const LoggedStatusGame& other) { return *this = other.value; }
    LoggedStatusGame& operator=(StatusGame next);

    constexpr operator StatusGame() const { return value; }  // implicit: read as the plain state
    friend constexpr bool operator==(const LoggedStatusGame& a, StatusGame b) { return a.value == b; }
    friend constexpr bool operator==(const LoggedStatusGame& a, const LoggedStatusGame& b) { return a.value == b.value; }

    static std::string_view Name(StatusGame status);

private:
    StatusGame value;
};

}  // namespace qv
