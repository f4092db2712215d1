/*
 * Runs the offer of a video on a caught element, from the class-wide event to the final callback.
 * The view passes the element to Setup, which fills the texts before the popup shows. A press
 * freezes the swinging bar, and a rewarded video multiplies the element by the frozen value and
 * swaps the video button for the claim button. Closing calls onEnd with 1 on either path.
 */
#include "game/screens/market/video_rewards/DynamicInteractiveElementRewardScreen.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/production/flying_elements/DynamicInteractiveElement.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/videos/AdView.h"
#include "kit/widgets/SwingingBar.h"

namespace com::Ostavel::Mirefold {

void DynamicInteractiveElementRewardScreen::Describe(Type<DynamicInteractiveElementRewardScreen>& type) {
    type.Extends<VideoRewardScreen>()
        .Field("titleText", &DynamicInteractiveElementRewardScreen::_titleText)
        .Optional("videoValueSwingingBar", &DynamicInteractiveElementRewardScreen::_videoValueSwingingBar);
}

DynamicInteractiveElementRewardView& DynamicInteractiveElementRewardScreen::Context() const {
    // The cast is unchecked: this screen must be opened by a DynamicInteractiveElementRewardView
    // and no other view.
    return static_cast<DynamicInteractiveElementRewardView&>(GetView());
}

void DynamicInteractiveElementRewardScreen::Setup(DynamicInteractiveElement& element,
                                                  std::function<void(float)> onEnd) {
    // Kept before anything is written, since WriteReward and OfferedMultiplier both read the
    // element through this handle.
    _dynamicInteractiveElement = &element;
    _onEnd = std::move(onEnd);
    _titleText->SetText(Localization::Translate("DynamicInteractiveElement_Reward_Title", element.Name()));
    _rewardText->SetColor(element.Model().RewardCurrency()->Model().GetColor());
    WriteReward();
    // The bar is set up before the caption is written, because OfferedMultiplier takes the bar's
    // current value when there is one.
    if (_videoValueSwingingBar)
        _videoValueSwingingBar->Setup(element.Model().AdMultiplierValue() + 1, 1);
    WriteVideoMultiplier(OfferedMultiplier());
}

void DynamicInteractiveElementRewardScreen::OnSetup() {
    SetUpVideo(Context().GetAdView());
}

void DynamicInteractiveElementRewardScreen::OnShowStart() {
    // Flattened to zero width here, so that OnShowEnd can stretch it open.
    if (_videoValueSwingingBar)
        _videoValueSwingingBar->GetNode().SetScale({0, 1});
    const bool isHard =
        _dynamicInteractiveElement->RewardType() == DynamicInteractiveElement::ERewardType::HardCurrency;
    OfferVideo(isHard ? "die_HardCurrency" : "die_SoftCurrency");
}

void DynamicInteractiveElementRewardScreen::OnShowEnd() {
    if (_videoValueSwingingBar) {
        _videoValueSwingingBar->OnValueChange.Subscribe(this, [this](float value) { WriteVideoMultiplier(value); });
        Tweens::ScaleX(_videoValueSwingingBar, 1, 0.1f).OnComplete(this, [this] {
            // The video is on offer from OnShowStart, so a press can come before this 0.1 second
            // stretch ends. Without the check, the bar would be started after OnVideoPress had
            // stopped it, and the value could move on during the video.
            if (!_isBarFrozen)
                _videoValueSwingingBar->Init();
        });
    }
    AllowCloseAfter(ALLOW_CLOSE_DELAY);
    ShowVideosProgress(Context().WatchVideoRewardedModule());
}

void DynamicInteractiveElementRewardScreen::OnVideoPress() {
    _isBarFrozen = true;
    if (_videoValueSwingingBar)
        _videoValueSwingingBar->Stop();
}

void DynamicInteractiveElementRewardScreen::RewardedAdCallback(bool rewarded) {
    if (!rewarded) {
        // The bar stays frozen here, so another try keeps the value of the first press.
        AllowCloseAfter(ALLOW_CLOSE_DELAY);
        return;
    }
    AllowClose();
    // The extra lands with the video's count, in its change; the close then has nothing left to multiply.
    const float multiplier = OfferedMultiplier();
    // Multiplied before WriteReward, which reads the amount back from the element. With an element
    // multiplier of 3 and no bar, the caption reads x3 and the element is told 3.
    _dynamicInteractiveElement->Multiply(multiplier);
    SwapVideoForClaim();
    WriteWonMultiplier(multiplier);
    WriteReward();
    Celebrate();
}

float DynamicInteractiveElementRewardScreen::OfferedMultiplier() const {
    return _videoValueSwingingBar ? _videoValueSwingingBar->CurrentValue()
                                  : _dynamicInteractiveElement->Model().AdMultiplierValue();
}

void DynamicInteractiveElementRewardScreen::WriteReward() {
    _rewardText->SetText(CurrencyView::FormatCurrency(*_dynamicInteractiveElement->Model().RewardCurrency(),
                                                      _dynamicInteractiveElement->RewardValue()));
}

void DynamicInteractiveElementRewardView::Describe(Type<DynamicInteractiveElementRewardView>& type) {
    type.Extends<ScreenView>()
        .Field("watchVideoRewardedModule", &DynamicInteractiveElementRewardView::_watchVideoRewardedModule)
        .FromScene("adView", &DynamicInteractiveElementRewardView::_adView);
}

AdView& DynamicInteractiveElementRewardView::GetAdView() const {
    return *_adView;
}

void DynamicInteractiveElementRewardView::Start() {
    DynamicInteractiveElement::OnCanShowAdReward.Subscribe(
        this, &DynamicInteractiveElementRewardView::Element_OnCanShowAdReward);
}

void DynamicInteractiveElementRewardView::Element_OnCanShowAdReward(DynamicInteractiveElement& element,
                                                                    std::function<void(float)> onEnd) {
    // One popup serves one element at a time. While it exists, a further element is answered at
    // once with 1, so its callback is not left waiting for an offer that is never shown.
    if (HasScreen())
        onEnd(1);
    else
        Show(element, std::move(onEnd));
}

}
