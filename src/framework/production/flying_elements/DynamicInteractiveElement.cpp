/*
 * Flies one creature across the view, waits for a touch, then pays its reward and shows it. Setup
 * starts the flight and listens to the input module's process event, and a press found there
 * starts the Interact routine. That routine waits for the explosion, pays through TakeReward,
 * tells the static events, and may hold ShowReward back until a multiplier comes in. The node ends
 * in one of two ways: at the end of an untouched flight, or when the currency text has finished.
 */
#include "framework/production/flying_elements/DynamicInteractiveElement.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/production/generators/rules/TimeJumpReward.h"
#include "kit/input/BetterInputModule.h"
#include "kit/input/PointerInputController.h"

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {
namespace {

constexpr float flightDepth = -5;
// Seconds between paying a soft currency reward and the next step, the offer or the display.
constexpr double softRewardDelay = 0.1;

}

void DynamicInteractiveElement::Describe(Type<DynamicInteractiveElement>& type) {
    type.Extends<WorldBehaviour>()
        .Field("nameTerm", &DynamicInteractiveElement::_nameTerm)
        .Field("originRange", &DynamicInteractiveElement::_originRange)
        .Field("flyDuration", &DynamicInteractiveElement::_flyDuration)
        .Field("flyEase", &DynamicInteractiveElement::_flyEase)
        .Field("flyLoops", &DynamicInteractiveElement::_flyLoops)
        .Field("zigZagDuration", &DynamicInteractiveElement::_zigZagDuration)
        .Field("zigZagAmplitude", &DynamicInteractiveElement::_zigZagAmplitude)
        .Field("zigZagEase", &DynamicInteractiveElement::_zigZagEase)
        .Field("graphicWidth", &DynamicInteractiveElement::_graphicWidth)
        .Field("animation", &DynamicInteractiveElement::_animation)
        .Field("explosionSound", &DynamicInteractiveElement::_explosionSound);
}

void DynamicInteractiveElement::Setup(IDynamicInteractiveElementsHost& host, DynamicInteractiveElementModel& model,
                                      std::string key) {
    _context = &host;
    _model = &model;
    // Anything but a CurrencyReward counts as soft. TakeReward and ShowReward branch on this value
    // instead of asking for the type again, so it must match the model's reward.
    _rewardType =
        dynamic_cast<CurrencyReward*>(model.Reward().get()) ? ERewardType::HardCurrency : ERewardType::SoftCurrency;
    GetNode().SetName(std::move(key));
    Fly();
    BetterInputModule::OnProcess.Subscribe(this, &DynamicInteractiveElement::InputModule_OnProcess);
}

void DynamicInteractiveElement::Fly() {
    // Half the view plus the graphic's width puts both ends out of sight. With a view 10 wide and
    // a graphic of 1, the flight goes from -6 to 6, or from 6 to -6 when the draw below flips the
    // sign and turns the character.
    float offset = _graphicWidth + Camera::MainView().Size().x / 2;
    if (Random::Range(0, 2) == 0) {
        offset = -offset;
        TurnAround();
    }
    const float height = Random::Range(_originRange.x, _originRange.y);
    GetNode().SetLocalPosition({-offset, height});
    GetNode().SetLocalZ(flightDepth);

    // The bobbing has no end of its own, so it runs until Interact kills the tweens or the node is
    // destroyed.
    Tweens::LocalMoveY(this, height + _zigZagAmplitude, _zigZagDuration)
        .SetEase(_zigZagEase)
        .SetLoops(Tween::Endless, LoopType::Yoyo);
    // Each crossing is one loop. The yoyo sends the element back along the same line, so the
    // character is turned at every completed step.
    Tweens::LocalMoveX(this, offset, _flyDuration)
        .SetEase(_flyEase)
        .SetLoops(_flyLoops, LoopType::Yoyo)
        .OnStepComplete(this, &DynamicInteractiveElement::TurnAround)
        .OnComplete(this, [this] {
            // Once touched, the node must outlive its flight, because Interact is still waiting on
            // the animation and ShowReward destroys the node later.
            if (!_isTouched)
                GetNode().Destroy();
        });
}

void DynamicInteractiveElement::TurnAround() {
    Node& character = _animation->GetNode();
    character.SetTurn(character.Turn() == 0 ? 180 : 0);
}

// Clearing active claims the input, so a handler that checks the flag later leaves it alone. A
// touch that is merely held is claimed as well, but Interact starts on the press.
void DynamicInteractiveElement::InputModule_OnProcess(bool& active) {
    PointerInputController* pointer = PointerInputController::Instance();
    if (!active || !pointer || !pointer->IsTouched(this))
        return;
    active = false;
    if (pointer->IsTouchedDown(this))
        Routines::Run(this, Interact());
}

Routine DynamicInteractiveElement::Interact() {
    _isTouched = true;
    if (_explosionSound)
        _explosionSound->Play();
    // Done before the first wait, so that another tap during the explosion cannot start a second
    // payout.
    BetterInputModule::OnProcess.UnsubscribeAll(this);

    // Kept from the moment of the touch, because the flight goes on during the explosion and the
    // character is gone by the time the reward is shown.
    _killPosition = _animation->GetNode().Position();
    _animation->PlayOnce("Explode");
    co_await Raised(_animation->OnComplete);
    Tweens::Kill(&GetNode());
    _animation->GetNode().Destroy();

    // In the frame that takes the prize, so that what counts it is saved in its change, and what tells of it waits
    // for that to land.
    TakeReward();
    OnInteract.Raise(*this);
    OnTakeReward.Raise(*this);
    if (_rewardType == ERewardType::SoftCurrency)
        co_await Seconds(softRewardDelay);
    if (OnCanShowAdReward.HasSubscribers() && Random::Value() < _model->AdMultiplierChance()) {
        // The display waits for the answer so that it shows the multiplied amount.
        OnCanShowAdReward.Raise(*this, WhileAlive(this, [this](float multiplier) {
            Multiply(multiplier);
            ShowReward();
        }));
    } else {
        ShowReward();
    }
}

void DynamicInteractiveElement::TakeReward() {
    _rewardController = _model->Reward()->GetController();
    _rewardController->Take();
    // A currency reward states its amount itself, while a time jump's amount is read from its
    // controller after Take.
    _rewardValue = _rewardType == ERewardType::HardCurrency
                       ? dynamic_cast<CurrencyReward&>(*_model->Reward()).CurrencyValue()
                       : dynamic_cast<TimeJumpRewardController&>(*_rewardController).RewardValue();
}

void DynamicInteractiveElement::Multiply(float multiplier) {
    // Written as a negation so that NaN is turned away along with 1 and anything lower.
    if (!(multiplier > 1))
        return;
    // The base amount is already paid, so just the difference is added. For a value of 100 and a
    // multiplier of 3, 200 is added and _rewardValue becomes 300, which ShowReward then displays.
    const double extra = _rewardValue * (multiplier - 1);
    CurrencyController& currency = *_model->RewardCurrency();
    currency.Add(extra);
    currency.Context()->Persistence().SaveAsync();
    _rewardValue *= multiplier;
    OnAdRewardTake.Raise(*this, extra);
}

void DynamicInteractiveElement::ShowReward() {
    if (_rewardType == ERewardType::HardCurrency)
        _context->HardCurrencyExplossion(_rewardValue, _killPosition);
    else
        _context->SoftCurrencyExplossion(_rewardValue, _killPosition);
    _context->PlayCurrencyText(*_model->RewardCurrency(), _rewardValue, _killPosition,
                               WhileAlive(this, [this] { GetNode().Destroy(); }));
}

}
