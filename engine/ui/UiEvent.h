#pragma once
// UiEvent<Args...>: what a widget raises (a click, a new value). Two kinds of receivers:
//   - scene-bound calls (PersistentCall: target, method name, fixed argument), data that
//     Instantiate remaps through DeclareRefs;
//   - run-time listeners, std::function values added and removed while the game runs, which get
//     the event's arguments. They are copied with the widget as they are.
// Invoke runs the scene-bound calls in order, then the listeners in the order they were added.
// RemoveAllListeners removes the run-time listeners only; the scene-bound calls stay.
// A listener may add or remove listeners (or destroy the widget) while it runs: Invoke works on a
// copy of the lists taken before the first call.

#include "engine/ui/PersistentCall.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent final {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    void AddPersistentCall(Ref<Component> target, std::string method, MessageArg argument = {}) {
        calls.push_back({std::move(target), std::move(method), std::move(argument)});
    }
    const std::vector<PersistentCall>& persistentCalls() const { return calls; }

    // Returns the id RemoveListener takes.
    ListenerId AddListener(Listener listener) {
        listeners.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void RemoveListener(ListenerId id) { std::erase_if(listeners, [id](const Entry& e) { return e.id == id; }); }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t listenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const {
        const auto callsNow = calls;
        const auto listenersNow = listeners;
        for (const PersistentCall& call : callsNow) call.Invoke();
        for (const Entry& e : listenersNow) {
            if (e.listener) e.listener(args...);
        }
    }

    void DeclareRefs(RefVisitor& v) { v(calls); }

private:
    struct Entry {
        ListenerId id = 0;
        Listener listener;
    };
    std::vector<PersistentCall> calls;
    std::vector<Entry> listeners;
    ListenerId lastId = 0;
};

}  // namespace engine
