/*
 * Drives a chest's clips as a small state machine. The rig's completions and the owner's taps both
 * go through the same step function, which raises the event of the step that ends and then plays
 * the next. Once open, the chest alternates between idling and jumping until it is told to leave.
 */
#include "game/screens/collection/packs/CardsPackAnimationController.h"

#include "game/shell/audio/GameAudioController.h"

namespace com::Ostavel::Mirefold {

void CardsPackAnimationController::Describe(Type<CardsPackAnimationController>& type) {
    type.Extends<Behaviour>().Field("animator", &CardsPackAnimationController::_animator);
}

void CardsPackAnimationController::StartAnimation() {
    Play(Step::Drop);
}

void CardsPackAnimationController::StartIdleCloseAnimation() {
    Play(Step::IdleClose);
    GameAudioController::Instance()->PlayGoAwayChestSound();
}

void CardsPackAnimationController::NextAnimation() {
    switch (_animationState) {
    case Step::Drop: return EndStep(OnDropEnd, Step::IdleClose);
    case Step::IdleClose: return EndStep(OnIdleCloseEnd, Step::Opening);
    case Step::Opening: return EndStep(OnOpeningEnd, Step::IdleOpen);
    case Step::IdleOpen: return Play(Step::Jump);
    case Step::Jump: return Play(Step::IdleOpen);
    case Step::GoAway: return OnGoAwayEnd.Raise();
    }
}

void CardsPackAnimationController::Start() {
    _animator->OnComplete.Subscribe(this, [this](const Rig::Completion& completion) {
        // A looping clip also reports completions. Acting on them would end an idle without a tap.
        if (!completion.looping)
            NextAnimation();
    });
}

void CardsPackAnimationController::EndStep(Event<>& onEnd, Step next) {
    // Remembered because handlers run while the state is still the ending step. If one calls
    // LastAnimation at the end of Opening, the state becomes GoAway and IdleOpen is not played
    // over it.
    const Step ending = _animationState;
    onEnd.Raise();
    // A handler may have sent the chest away.
    if (_animationState == ending)
        Play(next);
}

void CardsPackAnimationController::Play(Step step) {
    // Set before the clip starts, so that a completion or a tap is judged against the new step.
    _animationState = step;
    const auto audio = GameAudioController::Instance();
    switch (step) {
    // Asks the rig for no clip, only for the sound.
    case Step::Drop: return audio->PlayChestDropSound();
    case Step::IdleClose: return _animator->PlayLooping("Idle_Close");
    case Step::Opening: _animator->PlayOnce("Opening"); return audio->PlayChestOpenSound();
    case Step::IdleOpen: return _animator->PlayLooping("Idle_Open");
    case Step::Jump: _animator->PlayOnce("Jump"); return audio->PlayChestJumpSound();
    case Step::GoAway: return _animator->PlayOnce("GoAway");
    }
}

}
