/*
 * Looks the target up at the moment of the call, then passes it the method name and stored
 * argument.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/Log.h"

namespace engine {

void PersistentCall::Invoke() const {
    Component* c = target.Get();
    if (!c) {
        log::WarnOnce("a UI call to '" + method + "' has no target (destroyed or never set); skipped");
        return;
    }
    c->SendMessage(method, argument);
}

}  // namespace engine
