#pragma once

#include "engine/animation/Rig.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel::Mirefold {

/// Steps a chest through its clips. The drop, the opening, the jump and the departure end by themselves; the two
/// idles last until the owner steps on.
class CardsPackAnimationController : public Behaviour {
public:
    static void Describe(Type<CardsPackAnimationController>& type);

    /// For a chest that has just been made, and is therefore dropping.
    void StartAnimation();
    /// Closed, without the drop.
    void StartIdleCloseAnimation();
    /// What a tap does: cuts the present clip short and plays the next.
    void NextAnimation();
    /// The chest leaves.
    void LastAnimation() { Play(Step::GoAway); }

    // Each is raised before the next clip begins.
    Event<> OnDropEnd;
    Event<> OnIdleCloseEnd;
    Event<> OnOpeningEnd;
    /// Again at every further step.
    Event<> OnGoAwayEnd;

private:
    enum class Step { Drop, IdleClose, Opening, IdleOpen, Jump, GoAway };

    void Start() override;
    void EndStep(Event<>& onEnd, Step next);
    void Play(Step step);

    Handle<Rig> _animator;
    Step _animationState = Step::Drop;
};

}
