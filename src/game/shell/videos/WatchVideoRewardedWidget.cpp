/*
 * Follows a timed reward module and shows its progress as a bar with a button to collect the
 * currency. Init subscribes to the controller's events, and their handlers drive everything after
 * that. Progress plays as a sequence kept in _progressTween, and later steps, such as lighting up
 * the full bar or closing the widget, wait for that sequence when it is still running. _isVisible
 * holds the intended state, which changes at the start of an opening or closing animation and not
 * at its end.
 */
#include "game/shell/videos/WatchVideoRewardedWidget.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/shell/currency/CurrencyText.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {
namespace {

using Widget = WatchVideoRewardedWidget;

constexpr float moveTime = 0.3f;
// Where the balance lies: tucked behind the panel, and hanging below it.
constexpr float tuckedHeight = 100;
constexpr float hangingHeight = -16;

}

// The two hard currency fields are optional, so each use of them checks for null first.
void WatchVideoRewardedWidget::Describe(Type<Widget>& type) {
    type.Extends<Behaviour>()
        .Field("widgetPanel", &Widget::_widgetPanel)
        .Field("progressSlider", &Widget::_progressSlider)
        .Field("progressText", &Widget::_progressText)
        .Field("fullProgressSliderPanel", &Widget::_fullProgressSliderPanel)
        .Field("takeRewardButton", &Widget::_takeRewardButton)
        .Field("rewardText", &Widget::_rewardText)
        .Optional("hardCurrencyPanel", &Widget::_hardCurrencyPanel)
        .Optional("hardCurrencyText", &Widget::_hardCurrencyText)
        .Action("TakeReward", &Widget::TakeReward);
}

void WatchVideoRewardedWidget::Init(TimerActionRewardedModule& watchVideoRewardedModule) {
    // Must run before the module pointer is replaced, since it unsubscribes from the controller
    // that the pointer still leads to.
    Dispose();
    if (_hardCurrencyPanel && !_isVisible)
        _hardCurrencyPanel->SetActive(false);
    _watchVideoRewardedModule = &watchVideoRewardedModule;
    Controller().OnTimerRefresh.Subscribe(this, &Widget::Controller_OnTimerRefresh);
    Controller().OnActionProgress.Subscribe(this, &Widget::Controller_OnActionProgress);
    Controller().OnCanTakeReward.Subscribe(this, &Widget::Controller_OnCanTakeReward);
    Controller().OnTakeReward.Subscribe(this, &Widget::Controller_OnTakeReward);
    _progressSlider->SetMaxValue(static_cast<float>(std::trunc(Controller().ActionCompleteValue())));
    // With no rewards left the subscriptions stay in place, and Controller_OnTimerRefresh opens
    // the widget later.
    if (Controller().RewardsLeft() > 0)
        Show();
    else
        SetActive(false);
}

void WatchVideoRewardedWidget::Show() {
    if (std::exchange(_isVisible, true))
        return;
    // Stops a closing animation, whose last step would deactivate the node that is about to be
    // shown.
    _showTween.Kill();
    // _isVisible is already true here, so a close that was waiting for this sequence backs out at
    // its own check.
    _progressTween.Complete();
    _widgetPanel->SetScale({0, 1});
    SetActive(true);
    _showTween = Tweens::Sequence(this).Append(Tweens::ScaleX(_widgetPanel, 1, moveTime).SetEase(Ease::OutBack));
    _rewardText->SetParameter("CURRENCY", Reward().Currency()->Model().CurrencyPrefix());
    _rewardText->SetParameter("CURRENCY_VALUE", Reward().CurrencyValue());
    if (_hardCurrencyPanel) {
        // Also drops the completion step of a slide begun by Hide, which would switch the panel
        // off again.
        Tweens::Kill(_hardCurrencyPanel);
        _hardCurrencyPanel->SetAnchoredY(tuckedHeight);
        _hardCurrencyPanel->SetActive(true);
        Tweens::AnchorMoveY(_hardCurrencyPanel, hangingHeight, moveTime).SetEase(Ease::OutBack);
    }
    if (_hardCurrencyText)
        _hardCurrencyText->Init(*CurrencyView::Of(*Reward().Currency()));
    // Has to follow the change of _isVisible, because SetFull enables the button only on a visible
    // widget.
    CheckStatus();
}

void WatchVideoRewardedWidget::Hide() {
    // Comes before the visibility check, so that a widget that never opened stops listening too.
    Dispose();
    if (!std::exchange(_isVisible, false))
        return;
    _takeRewardButton->SetEnabled(false);
    if (_hardCurrencyPanel) {
        Tweens::AnchorMoveY(_hardCurrencyPanel, tuckedHeight, moveTime).SetEase(Ease::InBack).OnComplete(this, [this] {
            _hardCurrencyPanel->SetActive(false);
        });
    }
    const auto scaleOut = [this](Ease ease) {
        // Show may have been called while the progress animation was finishing, and the widget
        // must then stay open.
        if (_isVisible)
            return;
        _showTween.Kill();
        _showTween = Tweens::Sequence(this)
                         .Append(Tweens::ScaleX(_widgetPanel, 0, moveTime).SetEase(ease))
                         .AppendCallback([this] { SetActive(false); });
    };
    // Lets a running progress animation play to its end before the panel folds away.
    if (_progressTween.IsActive())
        _progressTween.OnComplete(this, [scaleOut] { scaleOut(Ease::InBack); });
    else
        scaleOut(Ease::OutQuad);
}

void WatchVideoRewardedWidget::Dispose() {
    // Nothing was subscribed before the first Init. The pointer itself is kept, so Controller and
    // Reward still work for animation steps that run after a Hide.
    if (!_watchVideoRewardedModule)
        return;
    Controller().OnTimerRefresh.UnsubscribeAll(this);
    Controller().OnActionProgress.UnsubscribeAll(this);
    Controller().OnCanTakeReward.UnsubscribeAll(this);
    Controller().OnTakeReward.UnsubscribeAll(this);
}

void WatchVideoRewardedWidget::TakeReward() {
    // Disabled first, so that the same reward is not asked for twice. CheckStatus enables it again
    // if another one is ready.
    _takeRewardButton->SetEnabled(false);
    if (!Controller().CanTakeReward())
        return;
    Controller().TakeReward(false, 1);
    // Reward can still be read even if taking the last one has hidden the widget, because Dispose
    // keeps the module.
    CurrencyView::Of(*Reward().Currency())
        ->CurrencyExplossion(Reward().CurrencyValue(), _takeRewardButton->GetNode().Position());
}

TimerActionRewardedController& WatchVideoRewardedWidget::Controller() const {
    return _watchVideoRewardedModule->Controller();
}

const CurrencyReward& WatchVideoRewardedWidget::Reward() const {
    // The module must be set up with a currency reward: the cast to a reference throws
    // std::bad_cast for any other kind.
    return dynamic_cast<const CurrencyReward&>(*_watchVideoRewardedModule->Settings().Reward());
}

// Sets everything at once, without animation, from the controller's present state.
void WatchVideoRewardedWidget::CheckStatus() {
    SetFull(Controller().CanTakeReward());
    _progressSlider->SetValue(static_cast<float>(Controller().ActionProgress()));
    WriteProgress();
}

void WatchVideoRewardedWidget::SetFull(bool full) {
    _fullProgressSliderPanel->SetActive(full);
    _takeRewardButton->SetEnabled(full && _isVisible);
}

void WatchVideoRewardedWidget::WriteProgress() {
    _progressText->SetText(Format("{0:F0}/{1:F0}", Controller().ActionProgress(), Controller().ActionCompleteValue()));
}

void WatchVideoRewardedWidget::Pulse() {
    // The squash returns to the scale it began at, which must be the resting one.
    _showTween.Complete();
    // Finishes the previous animation before its handle is overwritten, so two never work on the
    // panel together.
    _progressTween.Complete();
    _progressTween = Tweens::Sequence(this).Append(
        Tweens::Scale(_widgetPanel, {0.8f, 1.2f}, moveTime).SetEase(Ease::InBack).SetLoops(2, LoopType::Yoyo));
}

void WatchVideoRewardedWidget::Controller_OnActionProgress() {
    if (!_isVisible)
        return;
    Pulse();
    // The slider still shows the value from before this event. If that was already the maximum,
    // there is nothing to slide and only the text is written.
    const bool isFilling = _progressSlider->Value() < _progressSlider->MaxValue();
    if (isFilling) {
        const auto progress = static_cast<float>(Controller().ActionProgress());
        _progressTween.Join(Tweens::Slide(_progressSlider, progress, 0.8f).SetEase(Ease::Linear));
    }
    // Queued behind the slide, so the number changes when the bar arrives and not before.
    _progressTween.AppendCallback([this] { WriteProgress(); });
    if (isFilling)
        _progressTween.Append(
            Tweens::Scale(_progressText, 1.5f, 0.12f).SetEase(Ease::OutFlash).SetLoops(2, LoopType::Yoyo));
}

void WatchVideoRewardedWidget::Controller_OnCanTakeReward() {
    // Asks the controller when it runs rather than when it is queued, so a reward taken in between
    // does not light the bar up.
    const auto fill = [this] { SetFull(Controller().CanTakeReward()); };
    if (_progressTween.IsActive())
        _progressTween.AppendCallback(fill);
    else
        fill();
}

void WatchVideoRewardedWidget::Controller_OnTakeReward() {
    // With rewards left the bar drops to the progress of the next one.
    Controller().RewardsLeft() > 0 ? CheckStatus() : Hide();
}

void WatchVideoRewardedWidget::Controller_OnTimerRefresh() {
    if (!_isVisible)
        Show();
    else if (_progressTween.IsActive())
        Pulse();
    CheckStatus();
}

}
