/*
 * Runs the shortcuts to deals in the shop. The base class slides a panel in and out and remembers
 * the deal on show, and the derived links decide when. One waits for an unlock condition and then
 * watches whether adverts are removed, while the other follows the current deal and rewrites its
 * remaining time every 0.1 s.
 */
#include "game/shell/links/DealLinks.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/core/modules/When.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/services/deals/Deal.h"
#include "game/shell/menu/MenuView.h"
#include "game/state/player/GameStateManager.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float offstage = -300;
constexpr float slideTime = 0.2f;

}

void DealLink::Describe(Type<DealLink>& type) {
    type.Extends<Behaviour>()
        .FromScene("menuView", &DealLink::_menuView)
        .Optional("sidePanel", &DealLink::_sidePanel)
        .Field("slot", &DealLink::_slot)
        .Field("panel", &DealLink::_panel)
        .Field("iconImage", &DealLink::_iconImage)
        .Action("GoToDeal", &DealLink::GoToDeal);
}

void DealLink::GoToDeal() {
    // Hide clears the deal at once, so a press while the panel is still sliding out does nothing.
    if (!_deal)
        return;
    OnInteract.Raise(*_deal);
    _menuView->ShowStoreView(EShopGroup::Deal, _deal);
}

void DealLink::Show(Deal& deal) {
    _deal = &deal;
    _iconImage->SetSprite(deal.Thumbnail());
    _panel->SetAnchoredX(offstage);
    _slot->SetActive(true);
    if (_sidePanel)
        _sidePanel->SetActive(true);
    // A slide-out still running must be killed, or its completion would switch off the slot that
    // was just switched on.
    _slide.Kill();
    _slide = Tweens::AnchorMoveX(_panel, 0, slideTime);
}

void DealLink::Hide() {
    _deal = nullptr;
    _slide.Kill();
    _slide = Tweens::AnchorMoveX(_panel, offstage, slideTime).OnComplete(this, [this] { _slot->SetActive(false); });
}

void NoAdsDealSidePanelLink::Describe(Type<NoAdsDealSidePanelLink>& type) {
    type.Extends<DealLink>().Field("noAdsDeal", &NoAdsDealSidePanelLink::_noAdsDeal);
}

void NoAdsDealSidePanelLink::Start() {
    WhenModulesLoaded(this, [this] {
        if (ICondition* condition = _noAdsDeal->UnlockCondition())
            _unlockDealConditionController = condition->GetController();
        // A deal without a condition unlocks at once, as does one whose controller returns true
        // from Start. Otherwise the unlocking waits for OnComplete.
        if (!_unlockDealConditionController || _unlockDealConditionController->Start())
            Unlock();
        else
            _unlockDealConditionController->OnComplete.SubscribeOnce(this, &NoAdsDealSidePanelLink::Unlock);
    });
}

void NoAdsDealSidePanelLink::Unlock() {
    DropCondition();
    if (GameStateManager::NoAds())
        return;
    Show(*_noAdsDeal);
    GameStateManager::OnNoAdsChange.Subscribe(this, [this] {
        if (GameStateManager::NoAds())
            Hide();
    });
}

void NoAdsDealSidePanelLink::DropCondition() {
    // Both Unlock and OnDestroy come through here, and emptying the member first means the
    // controller is disposed of only once.
    if (const auto condition = std::exchange(_unlockDealConditionController, nullptr))
        condition->Dispose();
}

void SpecialDealSidePanelLink::Describe(Type<SpecialDealSidePanelLink>& type) {
    type.Extends<DealLink>()
        .Field("dealsModule", &SpecialDealSidePanelLink::_dealsModule)
        .Field("timeInfoText", &SpecialDealSidePanelLink::_timeInfoText);
}

void SpecialDealSidePanelLink::Start() {
    WhenInitialized(this, _dealsModule, [this] {
        DealsController& deals = _dealsModule->Controller();
        deals.OnCurrentDealBegin.Subscribe(this, &SpecialDealSidePanelLink::FollowCurrentDeal);
        deals.OnCurrentDealEnd.Subscribe(this, [this] {
            _timeUpdate.Kill();
            Hide();
        });
        // Picks up a deal that began before the subscriptions above were made.
        FollowCurrentDeal();
    });
}

void SpecialDealSidePanelLink::FollowCurrentDeal() {
    Deal* deal = _dealsModule->Controller().CurrentDeal();
    if (!deal)
        return;
    Show(*deal);
    // The previous deal's timer has to stop even if the new deal has no duration and starts none.
    _timeUpdate.Kill();
    _timeInfoText->SetActive(deal->DealDuration() > 0);
    if (deal->DealDuration() > 0) {
        _timeUpdate = Routines::Every(this, 0.1, [this] { WriteTime(); });
        // Comes after `_timeUpdate` is set, so that if no time is left WriteTime can kill the new
        // routine.
        WriteTime();
    }
}

void SpecialDealSidePanelLink::WriteTime() {
    // The module is gone a little before its scene is.
    if (!_dealsModule->IsInitialized())
        return;
    if (const float left = _dealsModule->Controller().CurrentDealEndTimeLeft(); left > 0) {
        _timeInfoText->SetText(BigNumbersHelper::FormatAsTime(left, true));
    } else {
        // The link stays in view with this text until OnCurrentDealEnd hides it.
        _timeInfoText->SetTerm("Deal_TimeInfo_End");
        _timeUpdate.Kill();
    }
}

}
