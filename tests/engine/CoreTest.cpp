/*
 * Exercises what lies beneath the scene: events, saturating arithmetic, pausing, routines and
 * stored callbacks. Several cases change an event or start and kill routines from inside a
 * handler, or from the release of something a handler held, and then check who was still called.
 * The frame and routine cases run on a simulated clock at 60 frames a second, so waits turn into
 * exact frame numbers.
 */
#include "engine/core/InlineCallback.h"
#include "engine/core/Routines.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace com::Ostavel {
namespace {

using testing::ElementsAre;

struct Listener : Tracked {
    explicit Listener(std::string& heard, char mark) : heard(heard), mark(mark) {}
    void Hear() { heard += mark; }

    std::string& heard;
    char mark;
};

TEST(EventTest, KeepsOrderAndDuplicatesAndRemovesOneAtATime) {
    std::string heard;
    Listener a(heard, 'a');
    Listener b(heard, 'b');
    Event<int> event;
    for (Listener* listener : {&a, &b, &a})
        event.Subscribe(listener, &Listener::Hear);
    event.SubscribeOnce(&b, [&](int value) { heard += std::to_string(value); });
    event.Raise(1);
    // Takes away the later of the two subscriptions of a. What remains is heard as ab; losing the
    // first one would give ba.
    event.Unsubscribe(&a, &Listener::Hear);
    event.Raise(2);
    EXPECT_EQ(heard, "aba1ab");
}

TEST(EventTest, ARaiseSurvivesChangesAndDeathsInsideIt) {
    std::string heard;
    Listener removed(heard, 'r');
    Listener added(heard, 'n');
    auto dying = std::make_unique<Listener>(heard, 'd');
    auto event = std::make_unique<Event<>>();
    // Changes the event in the middle of its own raise. The removed listener is still heard, the
    // added one not yet, the dead one not at all, and the raise goes on though the event is gone.
    event->Subscribe(nullptr, [&] {
        event->Unsubscribe(&removed, &Listener::Hear);
        event->Subscribe(&added, &Listener::Hear);
        dying.reset();
        event.reset();
    });
    event->Subscribe(dying.get(), &Listener::Hear);
    event->Subscribe(&removed, &Listener::Hear);
    event->Raise();
    EXPECT_EQ(heard, "r");
}

TEST(EventTest, WhatADroppedHandlerHeldMayUseTheEvent) {
    std::string heard;
    Listener leaving(heard, 'l');
    Listener staying(heard, 's');
    Event<> event;
    const auto subscribeMany = [&](void*) {
        for (int i = 0; i < 100; ++i)
            event.Subscribe(&staying, &Listener::Hear);
    };
    // The deleter of a shared_ptr runs even for a null pointer, here when the handler is dropped.
    // So 100 subscriptions arrive during UnsubscribeAll, and with the one below 101 calls follow.
    event.Subscribe(&leaving, [held = std::shared_ptr<void>(nullptr, subscribeMany)] {});
    event.Subscribe(&staying, &Listener::Hear);
    event.UnsubscribeAll(&leaving);
    event.Raise();
    EXPECT_EQ(heard, std::string(101, 's'));
}

TEST(MathTest, SaturateNeverOverflows) {
    EXPECT_EQ(Saturate<int>(1e300), std::numeric_limits<int>::max());
    // This is 2^63, one more than the type can hold.
    EXPECT_EQ(Saturate<std::int64_t>(9223372036854775808.0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Saturate<unsigned>(-3), 0u);
    EXPECT_EQ(Saturate<int>(std::nan("")), 0);
    EXPECT_EQ(Saturate<int>(-2.9), -2);
}

TEST(MathTest, SaturatingAddStopsAtEitherEnd) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    constexpr std::int64_t most64 = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(SaturatingAdd(most, 1), most);
    EXPECT_EQ(SaturatingAdd(most - 1, 1), most);
    EXPECT_EQ(SaturatingAdd(most, least), -1);
    EXPECT_EQ(SaturatingAdd(least, -1), least);
    EXPECT_EQ(SaturatingAdd(-5, 3), -2);
    EXPECT_EQ(SaturatingAdd(most64, std::int64_t{1}), most64);
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<std::uint32_t>::max(), 1u), std::numeric_limits<std::uint32_t>::max());
    static_assert(SaturatingAdd(2, 3) == 5);
}

using FrameTest = EngineTest;

TEST_F(FrameTest, SystemSleepIsAPauseAtTheOldTimeAndAResumeAtTheNew) {
    RunSeconds(1);
    std::vector<std::pair<bool, long>> changes;
    Application::OnPauseChange.Subscribe(nullptr,
                                         [&](bool paused) { changes.emplace_back(paused, std::lround(Time::Real())); });
    // An hour passes between two frames: the pause is told at second 1, the resume at 3601, and
    // game time leaves the hour out.
    clock.Advance(3600);
    RunFrames();
    EXPECT_THAT(changes, ElementsAre(std::pair(true, 1), std::pair(false, 3601)));
    EXPECT_NEAR(Time::Game(), 1, 0.1);

    const auto frames = Time::FrameCount();
    // Quitting brings one last pause. Resume can't undo it, so no further change and no frame
    // follow.
    Application::Quit();
    Application::Resume();
    RunFrames();
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(Time::FrameCount(), frames);
}

class RoutineTest : public EngineTest {
protected:
    Routine Note(double seconds) {
        co_await Seconds(seconds);
        frames.push_back(Time::FrameCount());
    }
    // Notes 0 at once and 1 after a wait of 0; 0.1 seconds take six frames, to 7. The signal comes
    // after frame 10, so the next Note ends in 11, and the late update at the end is still that of
    // frame 20.
    Routine Script() {
        frames.push_back(Time::FrameCount());
        co_await Note(0);
        co_await Note(0.1f);
        co_await Raised(signal);
        co_await Routines::Run(nullptr, Note(0)).End();
        co_await Until([&] { return Time::FrameCount() == 20; });
        co_await NextLateUpdate();
        frames.push_back(Time::FrameCount());
    }
    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("on purpose");
    }
    Routine CallThrow() {
        // The exception passes through here, so the next line must not run, and the two routines
        // it ends make a single report.
        co_await Throw();
        frames.push_back(0);
    }

    std::vector<std::uint64_t> frames;
    Event<> signal;
};

TEST_F(RoutineTest, RunsAtOnceAndThenAsItsWaitsEnd) {
    const RoutineHandle script = Routines::Run(nullptr, Script());
    RunFrames(10);
    signal.Raise();
    RunFrames(20);
    EXPECT_THAT(frames, ElementsAre(0, 1, 7, 11, 20));
    EXPECT_FALSE(script.IsRunning());
}

TEST_F(RoutineTest, EndsWithItsOwnerItsCancelEventOrItsOwnKill) {
    Node& destroyed = Node::Create("Destroyed");
    Node& hidden = Node::Create("Hidden");
    Routines::Run(&destroyed, Note(1));
    Routines::Run(&hidden, Note(1)).KillOn(hidden.OnDeactivate);
    int ticks = 0;
    RoutineHandle periodic = Routines::Every(nullptr, 0.5, [&] {
        // The routine kills itself from within its own call; three seconds would otherwise bring
        // six ticks.
        if (++ticks == 2)
            periodic.Kill();
    });
    destroyed.Destroy();
    hidden.SetActive(false);
    hidden.SetActive(true);
    RunSeconds(3);
    EXPECT_THAT(frames, testing::IsEmpty());
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, WhatAnEndedRoutineHeldMayKillAndStartOthers) {
    int calls = 0;
    const auto holding = [](Callback onRelease) {
        return Routines::After(nullptr, 9, [held = std::shared_ptr<void>(nullptr, [=](void*) { onRelease(); })] {});
    };
    const RoutineHandle first = holding([&] {
        for (int i = 0; i < 100; ++i)
            Routines::OnNextFrame(nullptr, [&] { ++calls; });
    });
    // Killing this one releases what it held, which kills first, and the release of that one
    // starts 100 routines.
    holding([&] { first.Kill(); }).Kill();
    Routines::After(nullptr, 9, [] {});
    RunFrames(3);
    EXPECT_EQ(calls, 100);
}

TEST_F(RoutineTest, TheGlobalPauseHoldsOnlyWhatExisted) {
    Routines::Run(nullptr, Note(0.5));
    Routines::Run(nullptr, Note(0.25)).Unpausable();
    Routines::PauseAll();
    // Started during the pause, so it isn't held and ends at frame 45. The first routine waits out
    // 60 paused frames and ends at 60 + 30 = 90.
    Routines::Run(nullptr, Note(0.75));
    RunSeconds(1);
    Routines::ResumeAll();
    RunSeconds(1);
    EXPECT_THAT(frames, ElementsAre(15, 45, 90));
}

TEST_F(RoutineTest, AnExceptionEndsTheCallersTooAndIsReported) {
    const RoutineHandle routine = Routines::Run(nullptr, CallThrow());
    RunFrames(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(frames, testing::IsEmpty());
    EXPECT_EQ(Diagnostics::TakeUncaughtErrors(), 1);
}

TEST_F(RoutineTest, ARoutineInTheStorageOfAnEndedOneStartsAsNewAndTheOldHandleStaysDead) {
    int oldCalls = 0;
    const RoutineHandle old = Routines::Every(nullptr, 0.1, [&] { ++oldCalls; });
    // If the pause stayed behind in the storage, the next routine there would never run.
    old.Pause();
    old.Kill();
    RunFrames(1);
    // Each round's routine is dropped at its end, and its storage is free for the next round's.
    for (int round = 0; round < 3; ++round) {
        int calls = 0;
        const RoutineHandle fresh = Routines::Every(nullptr, 0.1, [&] { ++calls; });
        // The old handle must not touch the fresh routine, even if both refer to the same storage.
        // At six frames a call, one second gives 10 calls.
        old.Resume();
        old.Kill();
        RunSeconds(1);
        EXPECT_EQ(calls, 10) << round;
        EXPECT_EQ(oldCalls, 0) << round;
        EXPECT_TRUE(fresh.IsRunning());
        EXPECT_FALSE(old.IsRunning());
        fresh.Kill();
        RunFrames(1);
    }
}

TEST(InlineCallbackTest, HoldsCallablesOfEverySizeAndReleasesThemOnce) {
    std::string called;
    const auto held = std::make_shared<int>(0);
    std::array<char, 100> large{};
    large[99] = 'L';
    std::vector<InlineCallback> callbacks;
    callbacks.emplace_back([&called, held] { called += 's'; });
    callbacks.emplace_back([&called, held, large] { called += large[99]; });
    callbacks.emplace_back(Callback([&called, held] { called += 'f'; }));
    // Growing the vector moves the callbacks. The count stays at 4, held and its three copies, so
    // none was left over or lost.
    callbacks.reserve(10);
    EXPECT_EQ(held.use_count(), 4);

    InlineCallback moved = std::move(callbacks[1]);
    EXPECT_FALSE(callbacks[1]);
    for (const InlineCallback& callback : callbacks) {
        if (callback)
            callback();
    }
    moved();
    EXPECT_EQ(called, "sfL");

    // Frees the large callback that moved contained, which takes the count from 4 to 3. The clear
    // then drops the one made from a Callback, and 2 remain.
    moved = std::move(callbacks[0]);
    callbacks.clear();
    EXPECT_EQ(held.use_count(), 2);
    moved = nullptr;
    EXPECT_EQ(held.use_count(), 1);
    // An empty Callback or a null function pointer must give an empty InlineCallback, not one that
    // looks callable.
    EXPECT_FALSE(InlineCallback(Callback()));
    EXPECT_FALSE(InlineCallback(static_cast<void (*)()>(nullptr)));
}

}
}
