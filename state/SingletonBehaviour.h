#pragma once
// A scene component with a static handle to its one live instance:
//
//     class MissionManager final : public SingletonBehaviour<MissionManager> { ... };
//     if (MissionManager* missions = MissionManager::Instance()) missions->UpdateMission(...);
//
// The handle follows the last created component of T: its creation step (Awake) stores it,
// replacing any earlier one, and destroying any component of T clears it, even while another
// lives on. Reading never creates one. The handle is a weak engine::Ref, so it reads null once
// its component is gone (its world torn down included), never a dangling pointer.
// A derived type that does more in Awake calls SingletonBehaviour<T>::Awake() first.

#include "state/SingleInstances.h"

#include "engine/core/World.h"

namespace qv {

template <class T>
class SingletonBehaviour : public engine::ComponentOf<T> {
public:
    static T* Instance() { return _instance.Get(); }
    static T* instance() { return _instance.Get(); }
    // Stores `value` as the single instance (the loading scene does so for the data tables).
    static void SetInstance(T* value) {
        SingleInstances::RegisterReset(&ResetInstance);
        _instance = value;
    }
    static void ResetInstance() { _instance.Reset(); }

protected:
    SingletonBehaviour() = default;
    SingletonBehaviour(const SingletonBehaviour&) = default;

    void Awake() override { SetInstance(static_cast<T*>(this)); }
    void OnDestroy() override { _instance.Reset(); }

private:
    inline static engine::Ref<T> _instance;
};

}  // namespace qv
