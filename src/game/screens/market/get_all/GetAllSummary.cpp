/*
 * Fills a popup with a row for each total and turns one press of its button into a claim. GetAll
 * asks for an advert, Claim follows from the advert's callback, and a half-second tween then
 * closes the popup. If nobody closes it sooner, listeners hear OnClaim, then OnHide, then
 * OnClaimEnd.
 */
#include "game/screens/market/get_all/GetAllSummary.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/screens/market/TouchPoint.h"
#include "game/shell/videos/AdView.h"
#include "kit/screens/ScreenTransition.h"

namespace com::Ostavel::Mirefold {

void RewardByType::Describe(Type<RewardByType>& type) {
    type.Extends<Behaviour>().Field("image", &RewardByType::_image).Field("text", &RewardByType::_text);
}

void RewardByType::Setup(Sprite* sprite, double value) {
    _image->SetSprite(sprite);
    _text->SetText(Format("x{0}", value));
}

void GetAllSummary::Describe(Type<GetAllSummary>& type) {
    type.Extends<Behaviour>()
        .Field("transition", &GetAllSummary::_transition)
        .Field("rowsContainer", &GetAllSummary::_rowsContainer)
        .Field("rewardByTypePrefab", &GetAllSummary::_rewardByTypePrefab)
        .Field("getAllButton", &GetAllSummary::_getAllButton)
        .Field("interstitialKey", &GetAllSummary::_interstitialKey)
        .Action("Hide", &GetAllSummary::Hide)
        .Action("GetAll", &GetAllSummary::GetAll);
}

void GetAllSummary::Show(const Totals& totals, AdView& adView) {
    if (_transition->IsShown())
        return;
    _adView = &adView;
    // Rows of an earlier showing go first, or the new totals would be listed after them.
    _rowsContainer->DestroyChildren();
    for (const auto& [icon, total] : totals)
        _rewardByTypePrefab.Instantiate<RewardByType>(_rowsContainer).Setup(icon, total);
    _transition->ShowEffect();
}

void GetAllSummary::Hide() {
    if (!_transition->IsShown())
        return;
    _transition->HideEffect();
    OnHide.Raise();
}

void GetAllSummary::GetAll() {
    // While the popup is hidden the first test returns without setting the flag. Once it is set,
    // further presses end here until the claim is over.
    if (!_transition->IsShown() || std::exchange(_isClaiming, true))
        return;
    // The press point is read now, because the callback may run much later, after the advert.
    _adView->TryShowInterstitialAd(
        _interstitialKey, WhileAlive(this, [this, pressedAt = TouchPointOr(_getAllButton)] { Claim(pressedAt); }));
}

void GetAllSummary::Claim(Vector2 pressedAt) {
    OnClaim.Raise(pressedAt);
    Tweens::Scale(_getAllButton, 1, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // Cleared before the events below, so a listener that shows the popup again finds the flag
        // ready.
        _isClaiming = false;
        Hide();
        OnClaimEnd.Raise();
    });
}

}
