/*
 * Runs frames and keeps the pause and quit state in file-level variables. Start comes first, since
 * RunFrame and Resume read the clock it stores. An unpaused frame samples the time, runs the
 * posted callbacks and then raises the phases in the order of their enumeration.
 */
#include "engine/core/Application.h"

#include "engine/core/Clock.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"

#include <mutex>

namespace com::Ostavel {
namespace {

/// A longer gap between frames means that the machine slept.
constexpr double longestFrame = 5;

const Clock* source = nullptr;
bool isPaused = false;
bool quitRequested = false;
bool hasQuit = false;
// End must stay the last phase, because it sets the size.
std::array<Event<>, static_cast<size_t>(FramePhase::End) + 1> phases;

std::mutex postedMutex;
std::vector<Callback> posted;

// Empties the list under the lock but runs nothing there, so a callback may itself call Post; that
// call waits for the next frame.
std::vector<Callback> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

}

void Application::Start(const Clock& clock) {
    source = &clock;
    isPaused = quitRequested = hasQuit = false;
    Time::Start(clock);
}

void Application::RunFrame() {
    if (isPaused)
        return;
    if (Time::SinceSample(*source) > longestFrame) {
        SetPaused(true);
        Resume();
    }
    Time::BeginFrame(*source);
    for (const Callback& call : TakePosted())
        Diagnostics::Guarded(call);
    for (const Event<>& phase : phases)
        Diagnostics::Guarded([&] { phase.Raise(); });
}

void Application::Pause() {
    if (!isPaused)
        SetPaused(true);
}

void Application::Resume() {
    // A quit is final until the next Start.
    if (!isPaused || hasQuit)
        return;
    Time::Sample(*source);
    SetPaused(false);
}

void Application::SetPaused(bool paused) {
    isPaused = paused;
    Diagnostics::Guarded([&] { OnPauseChange.Raise(paused); });
}

void Application::Quit() {
    // Set before any event is raised, so a handler that calls Quit again returns here.
    if (std::exchange(hasQuit, true))
        return;
    Pause();
    Diagnostics::Guarded([] { OnQuit.Raise(); });
}

void Application::Stop() {
    // Raised while its listeners are still subscribed; posted calls are then dropped without
    // running.
    OnStop.Raise();
    TakePosted();
    phases.fill({});
    OnPauseChange.Clear();
    OnQuit.Clear();
    OnLowMemory.Clear();
    OnStop.Clear();
    source = nullptr;
}

void Application::RequestQuit() {
    quitRequested = true;
}

bool Application::IsQuitRequested() {
    return quitRequested;
}

bool Application::IsPaused() {
    return isPaused;
}

void Application::Post(Callback call) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(call));
}

Event<>& Application::On(FramePhase phase) {
    return phases[static_cast<size_t>(phase)];
}

}
