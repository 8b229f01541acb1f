#pragma once
// Test-only: puts every single-instance handle (SingletonBehaviour<T>, Singleton<T>) back to its
// process-start state. Each kind of handle registers its reset the first time it stores an
// instance, so the reset reaches every kind that was used.

#include <functional>

namespace qv {

class SingleInstances final {
public:
    SingleInstances() = delete;

    static void RegisterReset(void (*reset)());
    static void ResetAll();
};

}  // namespace qv
