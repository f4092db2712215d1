#pragma once

#include "engine/core/Pool.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace com::Ostavel {

/// What a Tween handle points at: a span of time with loops and callbacks. Internal to the tweens, and seen outside
/// only by the templates of Tweens.h.
class Timeline {
public:
    Timeline(const Tracked* target, double duration, Ease ease)
        : target(target), duration(std::max(0.0, duration)), ease(ease) {}
    virtual ~Timeline() = default;

    /// Hands a new timeline to the frame loop.
    static std::weak_ptr<Timeline> Play(std::shared_ptr<Timeline> timeline);
    /// Makes a timeline in the pool, so that starting tweens in every frame asks the heap for nothing, and plays it.
    template <class Kind, class... Args>
    static std::weak_ptr<Timeline> PlayNew(Args&&... args) {
        return Play(std::allocate_shared<Kind>(PoolAllocator<Kind>(), std::forward<Args>(args)...));
    }

    /// With its delay and loops; an endless one counts a single loop.
    double Length() const { return delay + duration * std::max(loops, 1); }
    bool IsLive() const { return !killed && !target.HasEnded(); }

    /// Moves on to `time`, which includes the delay, calling what it passes.
    void AdvanceTo(double time);
    /// Moves back to `time` and calls nothing. Before its start it shows its start values, if it has read them.
    void RewindTo(double time);
    void Kill();

    Lifetime target;
    double duration;
    Ease ease;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::array<InlineCallback, 5> callbacks;
    Event<> OnEnd;

    double elapsed = 0;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool pausable = true;
    bool nested = false;

protected:
    static constexpr double BeforeStart = -1;

    virtual void Begin() {}
    /// `time` lies within one loop, and `laps` counts the incremental loops before it.
    virtual void Show(double time, int laps) = 0;
    virtual void Reset() { Show(0, 0); }
    virtual void KillParts() {}

private:
    void ShowLoop(double time);
    void Call(Tween::Moment moment);

    bool _begun = false;
    bool _atRest = true;
    int _loopsDone = 0;
};

/// One value: `start` is called when it first moves, and returns what is then called with the eased progress.
template <class Start>
class ValueTimeline final : public Timeline {
public:
    ValueTimeline(const Tracked* target, float seconds, Start start)
        : Timeline(target, seconds, Ease::OutQuad), _start(std::move(start)) {}

private:
    void Begin() override { _show.emplace(_start()); }
    void Show(double time, int laps) override {
        if (!_show)
            return;
        const float progress = duration > 0 ? static_cast<float>(time / duration) : time > 0;
        (*_show)(static_cast<float>(laps) + Evaluate(ease, progress));
    }

    Start _start;
    std::optional<std::invoke_result_t<Start&>> _show;
};

class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(const Tracked* owner) : Timeline(owner, 0, Ease::Linear) {}

    void Insert(double start, std::shared_ptr<Timeline> part);

    /// Where Join puts the next part.
    double lastAppend = 0;

private:
    struct Part {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    void Show(double time, int laps) override;
    void Reset() override { Show(BeforeStart, 0); }
    void KillParts() override;

    /// By start time.
    std::vector<Part, PoolAllocator<Part>> _parts;
    double _cursor = BeforeStart;
};

}
