#pragma once

#include "engine/core/InlineCallback.h"
#include "engine/core/Routines.h"
#include "engine/tween/Ease.h"

namespace com::Ostavel {

class Timeline;

enum class LoopType { Restart, Yoyo, Incremental };

/// Controls a running animation; Tweens.h starts them. Safe to use when empty or after the animation has ended, and
/// dropping it stops nothing.
///
/// A tween runs on game time, also on inactive nodes, and dies with its target. It reads its start value when it first
/// moves, after any delay.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// OutQuad when not set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Lets it run through Tweens::PauseAll.
    Tween Unpausable() const;

    // Each replaces the callback set before. A callback is a member function of the owner or any callable, and is
    // dropped when the owner is gone.
    template <class Owner, class Call>
    Tween OnStart(Owner* owner, Call call) const {
        return Set(Moment::Start, Bind(owner, std::move(call)));
    }
    template <class Owner, class Call>
    Tween OnUpdate(Owner* owner, Call call) const {
        return Set(Moment::Update, Bind(owner, std::move(call)));
    }
    /// At the end of each loop.
    template <class Owner, class Call>
    Tween OnStepComplete(Owner* owner, Call call) const {
        return Set(Moment::Step, Bind(owner, std::move(call)));
    }
    template <class Owner, class Call>
    Tween OnComplete(Owner* owner, Call call) const {
        return Set(Moment::Complete, Bind(owner, std::move(call)));
    }
    /// Once, however it ends.
    template <class Owner, class Call>
    Tween OnKill(Owner* owner, Call call) const {
        return Set(Moment::Kill, Bind(owner, std::move(call)));
    }

    /// False from the moment it completes or is killed.
    bool IsActive() const;
    /// Stops where it is, without OnComplete.
    void Kill() const;
    /// Jumps to the end with all callbacks. An endless tween is killed.
    void Complete() const;
    void Pause() const;
    void Resume() const;

    /// For a routine to `co_await`: until it has completed or been killed.
    Wait End() const;

    enum class Moment { Start, Update, Step, Complete, Kill };

private:
    friend class Sequence;

    template <class Owner, class Call>
    static InlineCallback Bind(Owner* owner, Call call) {
        if constexpr (std::is_member_function_pointer_v<Call>)
            return WhileAlive(owner, [owner, call] { (owner->*call)(); });
        else
            return WhileAlive(owner, std::move(call));
    }
    Tween Set(Moment moment, InlineCallback callback) const;

    std::weak_ptr<Timeline> _timeline;
};

/// Tweens and callbacks on one timeline, which may grow while it runs. A tween that is added belongs to the sequence
/// from then on. Each loop first puts its tweens back at their start values.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Beside what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Dropped with the sequence's owner.
    Sequence AppendCallback(Callback callback) const;
};

}
