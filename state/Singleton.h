#pragma once
// A plain object with one instance, made on first use:
//
//     class InjectManager final : public Singleton<InjectManager> { ... };
//     InjectManager::Instance().RegisterInjects(...);
//
// The instance lives from its first Instance() until Release(), which disposes of it so that
// the next Instance() makes a fresh one. The game never calls Release (tests do), so a
// reference taken from Instance() stays good for the whole process in the game.

#include "state/SingleInstances.h"

#include <memory>

namespace qv {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Makes the instance when there is none: constructed, then its most-derived Init run once.
    static T& Instance() {
        if (!_instance) {
            SingleInstances::RegisterReset(&Release);
            _instance = std::make_unique<T>();
            _instance->Init();
        }
        return *_instance;
    }
    static T& instance() { return Instance(); }
    static bool hasInstance() { return _instance != nullptr; }
    // Disposes of the instance and forgets it.
    static void Release() {
        if (_instance) _instance->Dispose();
        _instance.reset();
    }

    bool isReleased = false;

    virtual void Dispose() { isReleased = true; }
    // Set-up of a derived type, run once after construction.
    virtual void Init() {}

protected:
    Singleton() = default;

private:
    inline static std::unique_ptr<T> _instance;
};

}  // namespace qv
