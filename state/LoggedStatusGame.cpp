/*
 * Logs a state change at the moment of assignment and gives each state its printable name.
 * Assigning the current state again logs nothing.
 */
#include "state/LoggedStatusGame.h"

#include "engine/core/Log.h"

namespace qv {

LoggedStatusGame& LoggedStatusGame::operator=(StatusGame next) {
    // Logged before the store, while the old value is still there to be named.
    if (next != value) engine::log::Info("game state {} -> {}", Name(value), Name(next));
    value = next;
    return *this;
}

std::string_view LoggedStatusGame::Name(StatusGame status) {
    switch (status) {
        case StatusGame::menu: return "menu";
        case StatusGame::start: return "start";
        case StatusGame::play: return "play";
        case StatusGame::pause: return "pause";
        case StatusGame::flyScene: return "flyScene";
        case StatusGame::over: return "over";
        case StatusGame::bonusEffect: return "bonusEffect";
        case StatusGame::stop: return "stop";
        case StatusGame::enterPit: return "enterPit";
        case StatusGame::exitPit: return "exitPit";
    }
    // Reached only by a value that matches no case, such as a number cast to the enum.
    return "unknown";
}

}  // namespace qv
