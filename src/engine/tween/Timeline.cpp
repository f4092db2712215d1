/*
 * Drives timelines forwards and backwards through delay, loops and callbacks. AdvanceTo finishes
 * the loops that time has passed before showing the one it is in; RewindTo restores earlier values
 * silently. A sequence is itself a timeline whose Show passes local times on to its parts.
 * Callbacks may kill or change a timeline, so liveness is checked again after them.
 */
#include "engine/tween/Timeline.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Math.h"

namespace com::Ostavel {
namespace {

/// Durations are floats, and a sum of frames should not fall a hair short of one.
constexpr double tolerance = 1e-5;

}

void Timeline::AdvanceTo(double time) {
    elapsed = time;
    time -= delay;
    if (completed || !IsLive() || time < -tolerance)
        return;
    _atRest = false;
    if (!std::exchange(_begun, true)) {
        Begin();
        Call(Tween::Moment::Start);
    }

    // One large step can finish several loops: with 3 loops of 1 second, time 2.5 ends two and
    // then shows 0.5 of the third.
    while (IsLive() && time + tolerance >= (_loopsDone + 1) * duration) {
        const double end = duration;
        ShowLoop(end);
        // An update callback may have added to a sequence. The condition is then tested again with
        // the new duration before the loop counts as done.
        if (duration != end)
            continue;
        if (!IsLive())
            return;
        completed = ++_loopsDone == loops;
        Call(Tween::Moment::Step);
        if (completed) {
            Call(Tween::Moment::Complete);
            // A nested timeline stays alive after completing, so that its sequence can rewind and
            // replay it.
            if (!nested)
                Kill();
            return;
        }
        if (loopType != LoopType::Yoyo && IsLive())
            Reset();
        // Without this, an endless loop of no length would repeat here forever.
        if (duration == 0 && loops == Tween::Endless)
            return;
    }
    if (IsLive())
        ShowLoop(std::max(0.0, time - _loopsDone * duration));
}

void Timeline::RewindTo(double time) {
    if (_atRest || !IsLive() || (completed && time >= Length()))
        return;
    completed = false;
    time -= delay;
    if (time < 0 || duration == 0) {
        _atRest = true;
        _loopsDone = 0;
        Reset();
        return;
    }
    _loopsDone = Saturate<int>(time / duration);
    ShowLoop(time - _loopsDone * duration);
}

void Timeline::ShowLoop(double time) {
    const bool backwards = loopType == LoopType::Yoyo && _loopsDone % 2 == 1;
    // An instant has no inside: it is at its end unless it is on its way back.
    if (duration == 0 && backwards)
        Reset();
    else
        Show(backwards       ? duration - time
             : duration == 0 ? tolerance
                             : time,
             loopType == LoopType::Incremental ? _loopsDone : 0);
    Call(Tween::Moment::Update);
}

void Timeline::Call(Tween::Moment moment) {
    InlineCallback& slot = callbacks[static_cast<size_t>(moment)];
    if (!slot || (!IsLive() && moment != Tween::Moment::Kill))
        return;
    // The callback may replace itself.
    InlineCallback running = std::exchange(slot, nullptr);
    Diagnostics::Guarded(running);
    // An empty slot means the callback set no successor, so it is put back for the next call.
    if (!slot)
        slot = std::move(running);
}

void Timeline::Kill() {
    if (std::exchange(killed, true))
        return;
    KillParts();
    Call(Tween::Moment::Kill);
    OnEnd.Raise();
}

void SequenceTimeline::KillParts() {
    for (const Part& part : _parts)
        part.timeline->Kill();
}

void SequenceTimeline::Insert(double start, std::shared_ptr<Timeline> part) {
    part->nested = true;
    duration = std::max(duration, start + part->Length());
    // The upper bound keeps parts with equal starts in the order they were added.
    _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::start), {start, std::move(part)});
}

void SequenceTimeline::Show(double time, int) {
    if (ease != Ease::Linear && time > 0 && duration > 0)
        time = duration * Evaluate(ease, static_cast<float>(time / duration));

    // Going back, parts are undone last to first, so where several drive one property the earliest
    // one's start value is what remains.
    if (time < std::exchange(_cursor, time)) {
        for (size_t i = _parts.size(); i-- > 0;)
            _parts[i].timeline->RewindTo(time - _parts[i].start);
        return;
    }
    for (size_t i = 0; i < _parts.size() && IsLive(); ++i)
        _parts[i].timeline->AdvanceTo(time - _parts[i].start);
}

}
