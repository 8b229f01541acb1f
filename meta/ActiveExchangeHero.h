#pragma once
// The free hero try offer, on the page root Modules::containHeroActive. The offer has no look
// yet: CallStart says so in the log, hides the pop-up and runs its close action at once, so a
// replay that found a try due goes on to its run.

#include "engine/core/World.h"

#include <functional>

namespace qv {

class ActiveExchangeHero final : public engine::ComponentOf<ActiveExchangeHero> {
public:
    // `closeCallback` runs when the offer is closed, `freeTryCallback` when a try run starts;
    // either may be empty.
    void CallStart(std::function<void()> closeCallback, std::function<void()> freeTryCallback);
};

}  // namespace qv
