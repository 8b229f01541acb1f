// World: the frame and its clocks.
#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>

namespace engine {

void World::Step(double frameSeconds) {
    if (isFrozen) {
        // No frame of the game runs; only the services' frozen hook (the web's transfers go on,
        // so that an answer that arrives under an overlay is there for its routine in the first
        // frame after the thaw; an overlay counts its own time).
        ForEachService([frameSeconds](WorldService& s) { s.OnFrozenFrame(frameSeconds); });
        return;
    }
    assert(!stepping && "World::Step is not re-entrant");
    stepping = true;
    AdvanceClocks(frameSeconds);
    ForEachService([](WorldService& s) { s.OnFrameBegin(); });
    RunFixedSteps();
    RunPendingStarts();
    RunPhase(PhaseHook::Update);
    calls.RunDue();
    routines.ResumeDue();
    ForEachService([](WorldService& s) { s.OnAfterRoutines(); });
    RunPhase(PhaseHook::LateUpdate);
    ApplyDeferredDestroys();
    ApplyPendingLoad();
    for (PhaseList& list : phaseLists) list.Settle();
    ForEachService([](WorldService& s) { s.OnFrameEnd(); });
    ForEachService([](WorldService& s) { s.OnDraw(); });
    stepping = false;
}

void World::AdvanceClocks(double frameSeconds) {
    const double frame = frameSeconds > 0.0 && std::isfinite(frameSeconds) ? frameSeconds : 0.0;
    ++clock.frameCount;

    // The tick clocks are rounded from exact running sums, not summed from rounded frames: 90
    // frames of 1/30 s then make exactly 3,000,000 us (150 fixed steps), where summing 33,333 us
    // frames would fall 30 us short and lose a step.
    unscaledSeconds += frame;
    const std::int64_t unscaledNow = std::llround(unscaledSeconds * Time::kMicrosPerSecond);
    clock.unscaledDeltaTime = static_cast<float>(unscaledNow - clock.unscaledTimeMicros) / Time::kMicrosPerSecond;
    clock.unscaledTimeMicros = unscaledNow;
    clock.unscaledTime = static_cast<float>(unscaledSeconds);

    // A stalled frame (a loading hitch, a debugger stop) counts as at most 0.1 s of game time:
    // at most 5 fixed steps, so physics cannot fall into a spiral of ever longer catch-up frames,
    // and at the track's top speed of 54 units/s a frame moves the world at most 5.4 units, under
    // the physics' 10-unit limit beyond which a collider is placed rather than swept.
    const double capped = std::min(frame, static_cast<double>(Time::kMaxFrameMicros) / Time::kMicrosPerSecond);
    scaledSeconds += capped * static_cast<double>(scaleSetting);
    const std::int64_t scaledNow = std::llround(scaledSeconds * Time::kMicrosPerSecond);
    clock.deltaTime = static_cast<float>(scaledNow - clock.timeMicros) / Time::kMicrosPerSecond;
    clock.timeMicros = scaledNow;
    clock.time = static_cast<float>(scaledSeconds);
    clock.timeScale = scaleSetting;
    clock.smoothDeltaTime = clock.frameCount == 1 ? clock.deltaTime
                                                   : clock.smoothDeltaTime + (clock.deltaTime - clock.smoothDeltaTime) * 0.2f;
}

void World::RunFixedSteps() {
    // Whole steps of 0.02 s while the scaled clock is at least a step ahead of the fixed clock;
    // what is left over waits for the next frame. Time scale 0 leaves the scaled clock still, so
    // no step runs.
    const float frameDelta = clock.deltaTime;
    const float frameTime = clock.time;
    while (clock.fixedTimeMicros + Time::kFixedStepMicros <= clock.timeMicros) {
        clock.fixedTimeMicros += Time::kFixedStepMicros;
        clock.inFixedStep = true;
        clock.deltaTime = clock.fixedDeltaTime;
        clock.time = static_cast<float>(clock.fixedTimeMicros) / Time::kMicrosPerSecond;
        RunPendingStarts();
        RunPhase(PhaseHook::FixedUpdate);
        RunPendingStarts();
        ForEachService([](WorldService& s) { s.OnFixedStep(); });
        clock.inFixedStep = false;
    }
    clock.deltaTime = frameDelta;
    clock.time = frameTime;
}

namespace {
// A hook that throws is logged and the frame goes on with the next component, so one faulty
// component cannot end the game.
void Guarded(Component& c, void (Component::*hook)(), World& world) {
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        log::Error("a component of '{}' threw in frame {}: {}", c.name(), world.time().frameCount, e.what());
    } catch (...) {
        log::Error("a component of '{}' threw in frame {}", c.name(), world.time().frameCount);
    }
}
}  // namespace

void World::RunPendingStarts() {
    // Indexed, as a Start may enable or add components that then start in the same pass.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* c = pendingStarts[i];
        if (!c->dead && c->on && !c->started) {
            c->started = true;
            Guarded(*c, &Component::Start, *this);
        }
    }
    pendingStarts.clear();
}

void World::RunPhase(PhaseHook hook) {
    static constexpr void (Component::*kHooks[])() = {&Component::FixedUpdate, &Component::Update,
                                                      &Component::LateUpdate};
    void (Component::*const method)() = kHooks[static_cast<std::size_t>(hook)];
    // Components added from here on join from the next phase; none is freed before the end of
    // the frame, so the list's pointers stay valid while it is walked.
    PhaseListOf(hook).Walk(nextAddedOrder, [this, method](Component& c) {
        if (!c.dead && c.on && c.started) Guarded(c, method, *this);
    });
}

}  // namespace engine
