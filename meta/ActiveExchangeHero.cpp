/*
 * Answers a call for the offer by hiding the pop-up, if its root exists, and then running the
 * close action; the try callback is never run.
 */
#include "meta/ActiveExchangeHero.h"

#include "state/Modules.h"

#include "engine/core/Log.h"

namespace qv {

void ActiveExchangeHero::CallStart(std::function<void()> closeCallback, std::function<void()> /*freeTryCallback*/) {
    engine::log::Info("free hero try offer has no look yet: closed at once");
    if (engine::GameObject* popUp = Modules::containHeroActive.Get()) popUp->SetActive(false);
    if (closeCallback) closeCallback();
}

}  // namespace qv
