/*
 * Passes a component's requests through its GameObject to the World, which keeps the timed calls,
 * the routines and the hook lists. The component itself holds its flags and a pointer to its
 * owner, which is null until it joins an object. SetEnabled, ScheduleCall and StartRoutine
 * therefore test the owner before reaching for the world.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }

World& Component::world() const { return owner->world(); }

const Time& Component::time() const { return owner->world().time(); }

const std::string& Component::name() const { return owner->name(); }

// Setting the same value again does not reach the world. Without an owner, as on a fresh clone,
// just the flag changes.
void Component::SetEnabled(bool on) {
    if (enabledFlag == on) return;
    enabledFlag = on;
    if (owner) owner->world().HooksDue(*this);
}

// Runs from the private default hook bodies, so reaching it proves the class has no override. The
// cast is needed because the bit operations work in int.
void Component::NoteDefaultHook(PhaseHook hook) {
    hooks = static_cast<std::uint8_t>(hooks & ~PhaseBit(hook));
    if (owner) owner->world().LearnHookAbsent(*this, hook);
}

bool Component::isActiveAndEnabled() const { return enabledFlag && owner && owner->activeInHierarchy(); }

// A period of 0 is what Invoke passes for a single call. Unlike StartRoutine, this accepts calls
// while the object is inactive.
void Component::ScheduleCall(const MethodKey& key, std::function<void()> call, float delaySeconds,
                             float periodSeconds) {
    if (dead || !owner) return;
    owner->world().calls.Schedule(*this, key, std::move(call), delaySeconds, periodSeconds);
}

void Component::WarnNotOwnMethod() const {
    log::WarnOnce("a timed call on '" + (owner ? owner->name() : std::string("?")) +
                  "' names a method of another class; ignored");
}

void Component::CancelCalls(const MethodKey& key) { owner->world().calls.Cancel(*this, key); }

bool Component::HasCalls(const MethodKey& key) const { return owner->world().calls.IsPending(*this, key); }

void Component::CancelInvoke() { owner->world().calls.CancelAll(*this); }

bool Component::IsInvoking() const { return owner->world().calls.IsPending(*this); }

RoutineId Component::StartRoutine(Routine routine) {
    // The enabled flag is not tested: a disabled component on an active object may start routines.
    if (dead || !owner || !owner->activeInHierarchy()) {
        log::WarnOnce("a routine cannot start on '" + (owner ? owner->name() : std::string("?")) +
                      "': the object is inactive or destroyed");
        // StopRoutine ignores 0, so a caller can keep this id and stop it later without a check.
        return 0;
    }
    return owner->world().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (id != 0) owner->world().routines.Stop(id);
}

void Component::StopAllRoutines() { owner->world().routines.StopAll(*this); }

bool Component::SendMessage(std::string_view methodName, const MessageArg& arg) {
    const MessageTable* table = Messages();
    // A class without a table is reported like one whose table lacks the name.
    const auto result = table ? table->Call(*this, methodName, arg) : MessageTable::Result::UnknownName;
    if (result == MessageTable::Result::Called) return true;
    log::WarnOnce(std::string(result == MessageTable::Result::UnknownName ? "no method '" : "wrong argument for '") +
                  std::string(methodName) + "' on a component of '" + name() + "'");
    return false;
}

}  // namespace engine
