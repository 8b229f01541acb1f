#pragma once
// Routines: C++20 coroutines a component starts and the world resumes once per frame, after the
// timed calls. A body is a member function returning engine::Routine:
//
//     engine::Routine PageRevive::CountDown() {
//         for (int i = 3; i > 0; --i) { ShowDigit(i); co_await engine::Seconds(1.0f); }
//         co_await engine::Until([this] { return request.IsDone(); });
//         co_await engine::NextFrame();
//     }
//     ... StartRoutine(CountDown());
//
// What a body can wait for:
//   Seconds(t)      t seconds of scaled time (frozen at time scale 0)
//   RealSeconds(t)  t seconds of unscaled time (goes on at time scale 0)
//   Until(pred)     until pred() is true, checked once per frame
//   NextFrame()     the next frame
//   x               any object with `bool IsDone() const` (a web request, a scene load), taken by
//                   reference, or a std::shared_ptr to one, kept alive by the wait
//   another Routine started on the same component; the wait ends when it ends
// A body runs at once up to its first wait; after a wait it resumes in a later frame's routine
// phase, never in the frame in which it began to wait. Routines stop when their component's
// object is deactivated or destroyed, or when stopped; a stopped routine's frame is destroyed, so
// its locals are released. Take parameters by value: the body outlives the call that started it.
//
// Compiler fault to steer around (GCC 12): a lambda written inside a co_await expression whose
// captures own something (a shared_ptr, a string by value) is destroyed twice. Until refuses such
// a lambda at compile time; name it first (`auto done = [req] { ... }; co_await Until(done);`).
// Lambdas capturing only `this` or references are fine, and so is awaiting a variable.

#include <coroutine>
#include <cstdint>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Component;
class RoutineRunner;

// 0 is no routine.
using RoutineId = std::uint64_t;

struct Seconds final {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
};

struct RealSeconds final {
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
};

struct NextFrame final {};

namespace detail {
template <class T> struct IsStdFunction : std::false_type {};
template <class R, class... A> struct IsStdFunction<std::function<R(A...)>> : std::true_type {};
}  // namespace detail

struct Until final {
    template <class F>
        requires std::is_invocable_r_v<bool, F&>
    explicit Until(F&& predicate) : done(std::forward<F>(predicate)) {
        using Fn = std::remove_cvref_t<F>;
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<Fn> ||
                          detail::IsStdFunction<Fn>::value,
                      "GCC 12 destroys a temporary lambda with owning captures twice when it stands inside a "
                      "co_await: name it first (auto done = [req] { ... }; co_await engine::Until(done);)");
    }
    std::function<bool()> done;
};

template <class T>
concept Completable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

// What a suspended routine waits for; see the list above.
struct RoutineWait final {
    enum class Kind { NextFrame, ScaledTime, RealTime, Condition };
    Kind kind = Kind::NextFrame;
    std::int64_t untilMicros = 0;
    std::function<bool()> condition;
};

class Routine final {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is destroyed with its frame.
    ~Routine();

private:
    friend class RoutineRunner;
    explicit Routine(Handle h) : handle(h) {}
    Handle Release() {
        const Handle h = handle;
        handle = nullptr;
        return h;
    }

    Handle handle;
};

class Routine::promise_type final {
public:
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // An exception ends the routine; it is logged, the frame goes on.
    void unhandled_exception() noexcept;

    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(RealSeconds wait);
    std::suspend_always await_transform(NextFrame wait);
    std::suspend_always await_transform(Until wait);
    std::suspend_always await_transform(Routine child);

    template <Completable T>
    std::suspend_always await_transform(const T& operation) {
        return await_transform(Until([&operation] { return static_cast<bool>(operation.IsDone()); }));
    }
    // A temporary would be gone before the wait ends: hold it in a variable or a shared_ptr.
    template <class T>
        requires(Completable<std::remove_cvref_t<T>> && !std::is_lvalue_reference_v<T>)
    std::suspend_always await_transform(T&& operation) = delete;
    template <Completable T>
    std::suspend_always await_transform(std::shared_ptr<T> operation) {
        return await_transform(Until(std::function<bool()>(
            [operation] { return !operation || static_cast<bool>(operation->IsDone()); })));
    }

private:
    friend class RoutineRunner;
    RoutineWait wait;
    RoutineRunner* runner = nullptr;
    Component* owner = nullptr;
};

}  // namespace engine
