/*
 * Draws the coming steps of the road map as a queue of points, of which the front one is unlocked.
 * A press on a point goes to the view, which takes the payment and grants the prizes. The view
 * then calls MarkTaken on the screen, plays the prizes, and calls ChangeCurrentPoint to move the
 * queue along. The close button stays off between those two calls and until the move has ended.
 */
#include "game/screens/road_map/RoadMapScreen.h"

#include "engine/localization/Format.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/videos/WatchVideoButton.h"
#include "game/state/cards/packs/CardsPack.h"
#include "kit/buttons/Button.h"
#include "kit/screens/ScreenTransition.h"

namespace com::Ostavel::Mirefold {

void RoadPointReward::Describe(Type<RoadPointReward>& type) {
    type.Extends<Behaviour>()
        .Field("timeJump", &RoadPointReward::_timeJump)
        .Field("gemsSmall", &RoadPointReward::_gemsSmall)
        .Field("gemsBig", &RoadPointReward::_gemsBig)
        .Field("gemsGap", &RoadPointReward::_gemsGap)
        .Field("image", &RoadPointReward::_image)
        .Field("text", &RoadPointReward::_text);
}

void RoadPointReward::Init(const RoadMapView& view, const RoadMapStepReward& reward) {
    // A chest shows its pack's icon and a count, and must return here because MoneyOf knows only
    // gems and time jumps.
    if (reward.IsChest()) {
        _image->SetSprite(view.PackOf(reward).Icon());
        _text->SetText(Format("x{0}", reward.Total));
        return;
    }
    const bool isGems = reward.Type == RoadMapStepReward::RewardType::GEMS;
    // The gap itself still counts as small: with a gap of 100, 100 gems get the small picture and
    // 101 the big one.
    _image->SetSprite(!isGems ? _timeJump : reward.Total <= _gemsGap ? _gemsSmall : _gemsBig);
    const PaidMoney money = view.MoneyOf(reward);
    _text->SetText(CurrencyView::FormatCurrency(*money.currency, money.amount));
}

void RoadPoint::Describe(Type<RoadPoint>& type) {
    type.Extends<Behaviour>()
        .Field("payButton", &RoadPoint::_payButton)
        .Field("priceText", &RoadPoint::_priceText)
        .Field("adButton", &RoadPoint::_adButton)
        .Field("lock", &RoadPoint::_lock)
        .Field("tick", &RoadPoint::_tick)
        .Field("rewardPanel", &RoadPoint::_rewardPanel)
        .Field("rewardPrefab", &RoadPoint::_rewardPrefab)
        .Action("Get", &RoadPoint::Get);
}

void RoadPoint::Init(RoadMapView& view, const RoadMapStep& step) {
    _roadMapView = &view;
    _type = step.Type;
    _adButton->Setup(view.GetAdView(), false);
    _adButton->SetActive(_type == StepType::AD);
    _payButton->SetActive(_type != StepType::AD);
    // Store steps show the store's localized price and gem steps their amount. For the others, and
    // for a store step without a product, the label keeps the text it has in the prefab.
    if (const InAppPurchaseProduct* product = view.ProductOf(_type))
        _priceText->SetText(product->CurrentLocalizedPrice());
    else if (_type == StepType::GEMS)
        _priceText->SetText(CurrencyView::FormatCurrencyWithTint(view.HardCurrency(), *step.Amount));
    for (const RoadMapStepReward& reward : *step.Rewards)
        _rewardPrefab.Instantiate<RoadPointReward>(_rewardPanel).Init(view, reward);
    // Each point starts locked, and the screen unlocks the one at the front.
    SetUnlocked(false);
}

void RoadPoint::SetUnlocked(bool unlocked) {
    // Both buttons are switched, though Init has left only one of them active.
    _lock->SetActive(!unlocked);
    _payButton->SetEnabled(unlocked);
    _adButton->SetEnabled(unlocked);
}

Vector2 RoadPoint::MarkTaken() {
    _payButton->SetActive(false);
    _adButton->SetActive(false);
    ScreenTransition::PopIn(_tick);
    return _rewardPanel->Position();
}

void RoadPoint::Get() {
    // Presses are dropped while the view cannot take a step.
    if (!_roadMapView->CanTakeStep())
        return;
    if (_type != StepType::AD) {
        GameAudioController::Instance()->PlayGenericButtonSound();
        _roadMapView->Pay();
        return;
    }
    // An ad step skips Pay, which has no case for it. The callback holds a handle to the view and
    // not the point, so it works without the point and does nothing once the view is gone.
    _adButton->OfferRewardedAd("RoadmapReward", [view = _roadMapView](bool rewarded) {
        if (rewarded && view)
            view->TakeStep();
    });
    _adButton->WatchVideo();
}

void RoadMapScreen::Describe(Type<RoadMapScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("title", &RoadMapScreen::_title)
        .Field("backGroundLogo", &RoadMapScreen::_backGroundLogo)
        .Field("timerText", &RoadMapScreen::_timerText)
        .Field("closeButton", &RoadMapScreen::_closeButton)
        .Field("roadTransform", &RoadMapScreen::_roadTransform)
        .Field("pointPrefab", &RoadMapScreen::_pointPrefab)
        .Field("positions", &RoadMapScreen::_positions);
}

Vector2 RoadMapScreen::MarkTaken() {
    // Nothing can close the screen until ChangeCurrentPoint has finished, as Back looks at this
    // same button. There must be a point at the front.
    _closeButton->SetEnabled(false);
    return _roadPoints.front()->MarkTaken();
}

void RoadMapScreen::Back() {
    if (_closeButton->Enabled())
        Hide();
}

void RoadMapScreen::ChangeCurrentPoint() {
    constexpr float moveTime = 0.4f;
    const Handle<RoadPoint> taken = _roadPoints.front();
    // Popped before a new point is added, because AddPoint places by the queue's size. With four
    // places, three points remain and the new one gets the last place, index 3.
    _roadPoints.pop_front();
    const Sequence move = Tweens::Sequence(this).AppendInterval(0.04f).Append(Tweens::Scale(taken, 0, moveTime));
    if (_nextStep < Context().CurrentRoadMapConfig().StepCount()) {
        RoadPoint& added = AddPoint();
        // The new point grows while the taken one shrinks. When no steps are left to add, the
        // queue just gets shorter.
        added.GetNode().SetScale(0);
        move.Join(Tweens::Scale(added, 1, moveTime));
    }
    // Each remaining point moves one place forward in the same stretch of time. A point just added
    // is already where it is sent.
    for (size_t place = 0; place < _roadPoints.size(); ++place)
        move.Join(Tweens::AnchorMove(_roadPoints[place], _positions[place], moveTime));
    // The next point is unlocked only after the move, so it cannot be pressed on its way. With no
    // points left the road is finished and the screen hides.
    move.OnComplete(this, [this, taken] {
        taken->GetNode().Destroy();
        _closeButton->SetEnabled(true);
        _roadPoints.empty() ? Hide() : _roadPoints.front()->SetUnlocked(true);
    });
}

void RoadMapScreen::OnSetup() {
    _title->SetTerm(Context().Look().title);
    _backGroundLogo->SetSprite(Context().Look().logo);
    const auto writeTime = [this] { _timerText->SetText(Context().TimeLeftText()); };
    // Written at once, so the label is right from the start, and then ten times a second.
    writeTime();
    Routines::Every(this, 0.1, writeTime);

    // Starts at the step to be taken. With ten steps, current step 7 and five places, steps 7, 8
    // and 9 get points and two places stay empty.
    _nextStep = Context().CurrentPoint();
    while (_roadPoints.size() < _positions.size() && _nextStep < Context().CurrentRoadMapConfig().StepCount())
        AddPoint();
    if (!_roadPoints.empty())
        _roadPoints.front()->SetUnlocked(true);
}

RoadPoint& RoadMapScreen::AddPoint() {
    auto& point = _pointPrefab.Instantiate<RoadPoint>(_roadTransform);
    // The queue's size is the index of the first free place, so this must come before the point is
    // queued.
    point.GetNode().SetAnchoredPosition(_positions.at(_roadPoints.size()));
    point.Init(Context(), Context().CurrentRoadMapConfig().List->at(_nextStep++));
    _roadPoints.emplace_back(&point);
    return point;
}

}
