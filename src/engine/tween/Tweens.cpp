/*
 * Runs the list of playing timelines. Once installed, the frame loop moves unpaused, unnested ones
 * on by the frame's time and then drops those that are killed or nested. Calls that name a target
 * first gather its tweens into a separate vector and then act on that, while pausing and resuming
 * flip flags on the list itself.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/TakeOut.h"
#include "engine/core/Time.h"
#include "engine/tween/Timeline.h"

namespace com::Ostavel {
namespace {

std::vector<std::shared_ptr<Timeline>> playing;
Dropper<std::shared_ptr<Timeline>> ended;

void AdvanceAll() {
    // The count is fixed before the loop, so a timeline started by a callback first advances in
    // the next frame. Indexing also survives the list growing meanwhile.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        Timeline& timeline = *playing[i];
        if (timeline.nested)
            continue;
        try {
            if (!timeline.IsLive())
                timeline.Kill();
            else if (!timeline.paused)
                timeline.AdvanceTo(timeline.elapsed + Time::Delta());
        } catch (...) {
            Diagnostics::ReportUncaught();
            timeline.Kill();
        }
    }
    ended.Drop(playing, [](const auto& timeline) { return timeline->killed || timeline->nested; });
}

std::vector<Tween> TweensOf(const Tracked* target) {
    std::vector<Tween> tweens;
    for (const auto& timeline : playing) {
        // A null target matches nothing, so killing by null does not stop the tweens that have no
        // target.
        if (target && !timeline->nested && timeline->target.Watches(target))
            tweens.emplace_back(timeline);
    }
    return tweens;
}

}

std::weak_ptr<Timeline> Timeline::Play(std::shared_ptr<Timeline> timeline) {
    return playing.emplace_back(std::move(timeline));
}

Sequence Tweens::Sequence(const Tracked* owner) {
    return Ostavel::Sequence(Timeline::PlayNew<SequenceTimeline>(owner));
}

void Tweens::Kill(const Tracked* target) {
    std::ranges::for_each(TweensOf(target), &Tween::Kill);
}

void Tweens::Complete(const Tracked* target) {
    std::ranges::for_each(TweensOf(target), &Tween::Complete);
}

bool Tweens::IsTweening(const Tracked* target) {
    return std::ranges::any_of(TweensOf(target), &Tween::IsActive);
}

void Tweens::PauseAll() {
    // Timelines that are not pausable run on, and one paused earlier stays paused.
    for (const auto& timeline : playing)
        timeline->paused |= timeline->pausable;
}

void Tweens::ResumeAll() {
    for (const auto& timeline : playing)
        timeline->paused = false;
}

void Tweens::Install() {
    Application::On(FramePhase::Tweens).Subscribe(nullptr, AdvanceAll);
    Application::OnStop.Subscribe(nullptr, [] {
        while (!playing.empty())
            TakeOut(playing, [](const auto&) { return true; });
    });
}

}
