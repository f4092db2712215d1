#pragma once

#include "engine/core/Event.h"

#include <coroutine>
#include <exception>

namespace com::Ostavel {

struct RunningRoutine;

/// What a routine can `co_await`. Each wait but Until and Raised lasts at least until the next frame.
class Wait {
public:
    bool await_ready() const { return _condition && _condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Begin(*coroutine.promise().running, coroutine);
    }
    void await_resume() const {}

private:
    friend Wait NextFrame();
    friend Wait Seconds(double seconds);
    friend Wait NextLateUpdate();
    template <class Condition>
    friend Wait Until(Condition condition);
    friend class RoutineHandle;
    template <class... Args>
    friend Wait Raised(Event<Args...>& event);

    void Begin(RunningRoutine& routine, std::coroutine_handle<> coroutine);

    double _seconds = 0;
    bool _late = false;
    std::function<bool()> _condition;
    std::function<void(Tracked* owner, Callback resume)> _subscribe;
};

Wait NextFrame();
/// In game time.
Wait Seconds(double seconds);
/// Resumes after the behaviours' late update: this frame's, when that is still to come.
Wait NextLateUpdate();
/// Tests now and then once a frame.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture with [&]: GCC 12 destroys a lambda's copies twice inside a co_await expression");
    Wait wait;
    wait._condition = condition;
    return wait;
}
/// Resumes inside the event's next raise.
template <class... Args>
Wait Raised(Event<Args...>& event) {
    Wait wait;
    wait._subscribe = [&event](Tracked* owner, Callback resume) { event.SubscribeOnce(owner, std::move(resume)); };
    return wait;
}

/// The return type of a coroutine that waits on the frame loop. Start it with Routines::Run, or `co_await` it from
/// another. Write it as a function that takes its arguments by value: a lambda's captures would not outlive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept {
                return finished.promise().caller;
            }
        };

        // Frames come from the pool, so that starting routines in every frame asks the heap for nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller);
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// Controls a started routine. Safe to use when empty or after the routine has ended; dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that kills itself runs on to its next wait.
    void Kill() const;
    void Pause() const;
    void Resume() const;

    /// Kills the routine as soon as `cancel` is raised, as in `.KillOn(GetNode().OnDeactivate)`.
    RoutineHandle KillOn(Event<>& cancel) const;
    /// Lets the routine run through Routines::PauseAll.
    RoutineHandle Unpausable() const;

    /// For another routine to `co_await`: until this one has finished or been killed.
    Wait End() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// The scheduler. A routine is dropped when its owner is gone; with a null owner it outlives scenes.
namespace Routines {

/// Runs at once, up to the first wait.
RoutineHandle Run(const Tracked* owner, Routine routine);

RoutineHandle After(const Tracked* owner, double seconds, Callback call);
RoutineHandle OnNextFrame(const Tracked* owner, Callback call);
/// The first call comes after one period; there is at most one a frame.
RoutineHandle Every(const Tracked* owner, double seconds, Callback call);

void KillAll(const Tracked* owner);

/// Holds the routines that exist now; those started later run.
void PauseAll();
void ResumeAll();

/// Joins the frame loop.
void Install();

}

}
