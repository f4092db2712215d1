#pragma once

#include "engine/core/Event.h"

namespace com::Ostavel {

class Clock;

/// The steps of a frame, in order. Drawing follows, when the host wants a picture.
enum class FramePhase {
    Replies,
    Input,
    UiEvents,
    FixedUpdate,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    LateRoutines,
    Destruction,
    SceneChanges,
    Layout,
    End,
};

/// The frame loop and the pauses around it. The host (window, driver or test) calls it; the engine's systems listen.
class Application {
public:
    // For the host.
    static void Start(const Clock& clock);
    /// Does nothing while paused. A long gap since the last frame is first delivered as a pause and a resume.
    static void RunFrame();
    static void Pause();
    static void Resume();
    /// Pauses first, then raises OnQuit; no frame runs afterwards.
    static void Quit();
    static void Stop();

    /// Asks the host to quit once this frame is over.
    static void RequestQuit();
    static bool IsQuitRequested();
    static bool IsPaused();

    /// Runs `call` on the main thread at the start of the next frame. Any thread may call this.
    static void Post(Callback call);

    /// For the engine's own systems; game code is a Behaviour or a routine.
    static Event<>& On(FramePhase phase);

    /// True for a pause, false for a resume.
    static inline Event<bool> OnPauseChange;
    static inline Event<> OnQuit;
    static inline Event<> OnLowMemory;
    /// The engine is shutting down and the scenes are gone: systems drop what they still hold.
    static inline Event<> OnStop;

private:
    static void SetPaused(bool paused);
};

}
