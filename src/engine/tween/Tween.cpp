/*
 * Implements the handles through which callers set up and control timelines. A handle holds a weak
 * pointer, and changes pass through one helper that skips timelines that are gone, killed or
 * without their target. Setters return the handle for chaining. Sequence methods place other
 * tweens' timelines at a start time within their own.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Timeline.h"
#include "engine/tween/Tweens.h"

namespace com::Ostavel {
namespace {

// The cast is unchecked: `Kind` must be the timeline's real type or a base of it. The locked
// pointer keeps the timeline alive during the change.
template <class Kind = Timeline, class Change>
void IfLive(const std::weak_ptr<Timeline>& handle, Change change) {
    if (const auto timeline = handle.lock(); timeline && timeline->IsLive())
        change(static_cast<Kind&>(*timeline));
}

}

Tween Tween::SetEase(Ease ease) const {
    IfLive(_timeline, [&](Timeline& timeline) { timeline.ease = ease; });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    IfLive(_timeline, [&](Timeline& timeline) { timeline.delay = std::max(0.0f, seconds); });
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    IfLive(_timeline, [&](Timeline& timeline) {
        // Any negative count becomes Endless, and 0 becomes 1.
        timeline.loops = loops < 0 ? Endless : std::max(loops, 1);
        timeline.loopType = type;
    });
    return *this;
}

Tween Tween::Unpausable() const {
    IfLive(_timeline, [](Timeline& timeline) { timeline.pausable = false; });
    return *this;
}

Tween Tween::Set(Moment moment, InlineCallback callback) const {
    IfLive(_timeline,
           [&](Timeline& timeline) { timeline.callbacks[static_cast<size_t>(moment)] = std::move(callback); });
    return *this;
}

bool Tween::IsActive() const {
    const auto timeline = _timeline.lock();
    // Completion is checked apart from liveness because a tween within a sequence completes
    // without being killed.
    return timeline && timeline->IsLive() && !timeline->completed;
}

void Tween::Kill() const {
    IfLive(_timeline, [](Timeline& timeline) { timeline.Kill(); });
}

void Tween::Complete() const {
    IfLive(_timeline, [](Timeline& timeline) {
        // An endless timeline has no end to jump to, as its Length counts a single loop.
        if (timeline.loops == Endless)
            timeline.Kill();
        else
            timeline.AdvanceTo(timeline.Length());
    });
}

void Tween::Pause() const {
    IfLive(_timeline, [](Timeline& timeline) { timeline.paused = true; });
}

void Tween::Resume() const {
    IfLive(_timeline, [](Timeline& timeline) { timeline.paused = false; });
}

Wait Tween::End() const {
    // An ended tween gets a wait that is already fulfilled, since its OnEnd will not be raised
    // again.
    return IsActive() ? Raised(_timeline.lock()->OnEnd) : Until([] { return true; });
}

Sequence Sequence::Append(const Tween& tween) const {
    // The present end becomes the joining point first. In a sequence of 2 seconds, a 1 second
    // tween starts at 2 and makes it 3 long; a Join after that also starts at 2.
    IfLive<SequenceTimeline>(_timeline, [](SequenceTimeline& sequence) { sequence.lastAppend = sequence.duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    IfLive<SequenceTimeline>(_timeline, [&](SequenceTimeline& sequence) {
        if (auto part = tween._timeline.lock())
            sequence.Insert(sequence.lastAppend, std::move(part));
    });
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    IfLive<SequenceTimeline>(_timeline, [&](SequenceTimeline& sequence) {
        if (auto part = tween._timeline.lock())
            sequence.Insert(atSeconds, std::move(part));
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    IfLive<SequenceTimeline>(_timeline, [&](SequenceTimeline& sequence) {
        // The joining point is where the pause begins: after 2 seconds and an interval of 0.5,
        // Join starts at 2 and Append at 2.5.
        sequence.lastAppend = sequence.duration;
        sequence.duration += std::max(0.0f, seconds);
    });
    return *this;
}

// The callback rides on an empty sequence as its Complete moment, so it takes a place in time like
// any other part. The check avoids making one that this sequence could no longer take in.
Sequence Sequence::AppendCallback(Callback callback) const {
    if (IsActive())
        Append(Tweens::Sequence(nullptr).Set(Moment::Complete, std::move(callback)));
    return *this;
}

}
