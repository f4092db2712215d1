/*
 * Runs coroutines on the frame loop. Run wraps a Routine in a RunningRoutine, lists it in
 * `running` and resumes it up to its first wait, where Wait::Begin records in that object what has
 * to happen next. From then on a tick from TickAll, or a raised event, calls Continue, which
 * resumes the innermost coroutine. Killing and finishing only set `ended`; the object stays listed
 * until DropEnded or the stop handler takes it out, so a routine can be killed while its body
 * executes.
 */
#include "engine/core/Routines.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Pool.h"
#include "engine/core/TakeOut.h"
#include "engine/core/Time.h"

namespace com::Ostavel {

/// One started routine and what it is waiting for.
struct RunningRoutine : Tracked, std::enable_shared_from_this<RunningRoutine> {
    RunningRoutine(const Tracked* owner, Routine body) : owner(owner), root(std::move(body)), next(root._coroutine) {
        root._coroutine.promise().running = this;
    }

    /// Its locals go first, and can no longer resume it by raising an event.
    ~RunningRoutine() override {
        ended = true;
        root = {};
    }

    bool IsRunning() const { return !ended && !owner.HasEnded(); }

    void Continue() {
        if (!IsRunning())
            return;
        // If the body leads to this routine being taken off `running`, this reference keeps its
        // frame from being destroyed while it executes.
        const auto keepAlive = shared_from_this();
        // Cleared before resuming, since the body's next wait fills these fields again through
        // Wait::Begin.
        condition = nullptr;
        awaitsEvent = false;
        next.resume();
        if (root._coroutine.done()) {
            ended = true;
            Diagnostics::Guarded([&] { root.await_resume(); });
        }
    }

    void Tick(bool latePhase) {
        if (!IsRunning() || paused || awaitsEvent || late != latePhase)
            return;
        if (!late) {
            // A wait begun in frame 12 ignores that frame's tick, so the first delta it counts is
            // frame 13's. Late waits skip this test and can end in the frame they began in.
            if (waitingSince == Time::FrameCount())
                return;
            // A float's 0.1 is a hair longer than six frames, and should not cost a seventh.
            constexpr double tolerance = 1e-5;
            secondsLeft -= Time::Delta();
            if (secondsLeft > tolerance || (condition && !condition()))
                return;
        }
        Continue();
    }

    Lifetime owner;
    Routine root;
    /// The innermost coroutine, where the routine goes on.
    std::coroutine_handle<> next;

    std::uint64_t waitingSince = 0;
    double secondsLeft = 0;
    std::function<bool()> condition;
    bool late = false;
    bool awaitsEvent = false;

    bool ended = false;
    bool paused = false;
    bool pausable = true;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> running;
Dropper<std::shared_ptr<RunningRoutine>> ended;

void TickAll(bool latePhase) {
    // The count is taken first, so routines started by a tick, which go to the end, are left for a
    // later pass. Indexing survives the reallocation they may cause.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        RunningRoutine& routine = *running[i];
        try {
            routine.Tick(latePhase);
        } catch (...) {
            // A condition that throws lands here; exceptions of the body are stored in its promise
            // and come out in Continue.
            routine.ended = true;
            Diagnostics::ReportUncaught();
        }
    }
}

void DropEnded() {
    ended.Drop(running, [](const auto& routine) { return !routine->IsRunning(); });
}

Routine CallAfter(double seconds, Callback call) {
    co_await Seconds(seconds);
    call();
}

Routine CallEvery(double seconds, Callback call) {
    while (true) {
        // The period restarts in the frame of the call and overshoot is not carried over: 0.1
        // seconds at 0.03 a frame calls every 0.12.
        co_await Seconds(seconds);
        Diagnostics::Guarded(call);
    }
}

}

void Wait::Begin(RunningRoutine& routine, std::coroutine_handle<> coroutine) {
    routine.next = coroutine;
    routine.waitingSince = Time::FrameCount();
    routine.secondsLeft = _seconds;
    routine.condition = std::move(_condition);
    routine.late = _late;
    routine.awaitsEvent = _subscribe != nullptr;
    if (_subscribe) {
        _subscribe(&routine, [&routine] {
            // While the routine is paused the raise is only noted: with awaitsEvent cleared, a
            // tick in a later frame continues it once it is resumed.
            routine.awaitsEvent = false;
            if (!routine.paused)
                routine.Continue();
        });
    }
}

Wait NextFrame() {
    return {};
}

Wait Seconds(double seconds) {
    Wait wait;
    wait._seconds = seconds;
    return wait;
}

Wait NextLateUpdate() {
    Wait wait;
    wait._late = true;
    return wait;
}

void* Routine::promise_type::operator new(std::size_t size) {
    return Pool::Allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    Pool::Free(frame, size);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Routine::~Routine() {
    // Destroying a suspended frame also destroys its locals, including an inner Routine held
    // there, so dropping the root drops the chain.
    if (_coroutine)
        _coroutine.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) {
    // The inner routine shares the caller's RunningRoutine, so its waits are scheduled there, and
    // it starts at once. A root keeps its no-op caller, which hands control back to Continue when
    // it finishes.
    _coroutine.promise().running = caller.promise().running;
    _coroutine.promise().caller = caller;
    return _coroutine;
}

void Routine::await_resume() const {
    if (_coroutine.promise().error)
        std::rethrow_exception(_coroutine.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Kill() const {
    if (const auto routine = _routine.lock())
        routine->ended = true;
}

void RoutineHandle::Pause() const {
    if (const auto routine = _routine.lock())
        routine->paused = true;
}

void RoutineHandle::Resume() const {
    if (const auto routine = _routine.lock())
        routine->paused = false;
}

RoutineHandle RoutineHandle::KillOn(Event<>& cancel) const {
    if (const auto routine = _routine.lock())
        cancel.SubscribeOnce(routine.get(), [self = *this] { self.Kill(); });
    return *this;
}

RoutineHandle RoutineHandle::Unpausable() const {
    if (const auto routine = _routine.lock())
        routine->pausable = false;
    return *this;
}

Wait RoutineHandle::End() const {
    Wait wait;
    // Wait::await_ready tests this first, so awaiting an ended routine or an empty handle does not
    // suspend.
    wait._condition = [self = *this] { return !self.IsRunning(); };
    return wait;
}

namespace Routines {

RoutineHandle Run(const Tracked* owner, Routine routine) {
    const auto started =
        std::allocate_shared<RunningRoutine>(PoolAllocator<RunningRoutine>(), owner, std::move(routine));
    running.push_back(started);
    started->Continue();
    return RoutineHandle(started);
}

RoutineHandle After(const Tracked* owner, double seconds, Callback call) {
    return Run(owner, CallAfter(seconds, std::move(call)));
}

RoutineHandle OnNextFrame(const Tracked* owner, Callback call) {
    return After(owner, 0, std::move(call));
}

RoutineHandle Every(const Tracked* owner, double seconds, Callback call) {
    return Run(owner, CallEvery(seconds, std::move(call)));
}

void KillAll(const Tracked* owner) {
    for (const auto& routine : running)
        routine->ended |= routine->owner.Watches(owner);
}

void PauseAll() {
    for (const auto& routine : running)
        routine->paused |= routine->pausable;
}

void ResumeAll() {
    // This also releases routines that were paused one by one through their handles.
    for (const auto& routine : running)
        routine->paused = false;
}

void Install() {
    Application::On(FramePhase::Routines).Subscribe(nullptr, [] { TickAll(false); });
    Application::On(FramePhase::LateRoutines).Subscribe(nullptr, [] { TickAll(true); });
    Application::On(FramePhase::End).Subscribe(nullptr, DropEnded);
    Application::OnStop.Subscribe(nullptr, [] {
        // Destroying routines may start others, which land in `running` again, so this repeats
        // until none are left.
        while (!running.empty())
            TakeOut(running, [](const auto&) { return true; });
    });
}

}

}
