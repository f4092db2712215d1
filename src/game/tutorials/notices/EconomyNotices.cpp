/*
 * Raises the banners for the prestige, the boost and the piggy bank, each from an event of its
 * module's controller. The first two hand the showing to NoticePanel through Request. The piggy
 * bank keeps a queue of gains and a showing of its own: the event fills the queue, Show slides the
 * panel in and starts Count, and Count empties the queue one gain at a time. The slide and the
 * counting routine are kept in members so that a new showing or a hiding can stop the one before.
 */
#include "game/tutorials/notices/EconomyNotices.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/core/modules/When.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/effects/CurrencyTextEffect.h"
#include "game/shell/effects/ObjectPoolsManager.h"
#include "game/shell/menu/MenuView.h"
#include "kit/screens/ViewManager.h"

#include <numeric>

namespace com::Ostavel::Mirefold {
namespace {

// Horizontal anchor positions of the message panel: the slide covers 310 units in a fifth of a
// second.
constexpr float piggyShown = 32;
constexpr float piggyHidden = 342;
constexpr float slideTime = 0.2f;

}

void PrestigeNoticePanel::Describe(Type<PrestigeNoticePanel>& type) {
    type.Extends<NoticePanel>()
        .Field("prestigeModule", &PrestigeNoticePanel::_prestigeModule)
        .Field("prestigeTutorialModule", &PrestigeNoticePanel::_prestigeTutorialModule)
        .FromScene("menuView", &PrestigeNoticePanel::_menuView)
        .Action("GoToPrestige", &PrestigeNoticePanel::GoToPrestige);
}

void PrestigeNoticePanel::GoToPrestige() {
    Follow([this] { _menuView->ShowPrestigeView(); });
}

void PrestigeNoticePanel::Start() {
    WhenInitialized(this, _prestigeModule, [this] {
        _prestigeModule->Controller().OnPrestigeAvailable.SubscribeOnce(this, [this] {
            // The tutorial is checked when the event comes, not at the start. As the subscription
            // serves once, an event that comes before the tutorial is completed is spent without a
            // banner.
            if (_prestigeTutorialModule->IsCompleted())
                Request();
        });
    });
}

// With the menu visible, screens are hidden only as far as the menu, which GoToPrestige needs
// next; otherwise the base class decides.
void PrestigeNoticePanel::CloseScreens() {
    if (_menuView->IsVisible())
        ViewManager::HideUntil(*_menuView);
    else
        NoticePanel::CloseScreens();
}

void TemporaryBoostNoticePanel::Describe(Type<TemporaryBoostNoticePanel>& type) {
    type.Extends<NoticePanel>().Field("temporaryBoostModule", &TemporaryBoostNoticePanel::_temporaryBoostModule);
}

void TemporaryBoostNoticePanel::Start() {
    WhenInitialized(this, _temporaryBoostModule, [this] {
        // The request waits a frame, so the other listeners of the same event have run by then.
        _temporaryBoostModule->Controller().OnActiveBoostAdded.Subscribe(
            this, [this] { Routines::OnNextFrame(this, [this] { Request(); }); });
    });
}

void PiggyBankNoticePanel::Describe(Type<PiggyBankNoticePanel>& type) {
    type.Extends<NoticePanel>()
        .Field("piggyBankModule", &PiggyBankNoticePanel::_piggyBankModule)
        .FromScene("menuView", &PiggyBankNoticePanel::_menuView)
        .Field("iconImage", &PiggyBankNoticePanel::_iconImage)
        .Field("messageText", &PiggyBankNoticePanel::_messageText)
        .Action("GoToPiggyBank", &PiggyBankNoticePanel::GoToPiggyBank);
}

void PiggyBankNoticePanel::Show() {
    // The queue is tested first, so an empty one returns without marking the panel visible. A
    // panel already visible is left alone, and its running Count picks up the new gain.
    if (_hardCurrencyChangesQueue.empty() || std::exchange(_isVisible, true))
        return;
    _iconImage->SetSprite(_piggyBankModule->Controller().CurrentPiggyBankLevel().NoticeIcon());
    WriteTotal();
    _noticePanel->SetActive(true);
    // A hiding slide ends by switching the panel off, so it must be stopped before the panel comes
    // in again.
    _slide.Kill();
    _slide = Tweens::AnchorMoveX(_noticeMessagePanel, piggyShown, slideTime);
    _counting = Routines::Run(this, Count());
}

void PiggyBankNoticePanel::Hide() {
    // Counting stops even if the panel is not visible. Gains still in the queue are kept for the
    // next Show.
    _counting.Kill();
    if (!std::exchange(_isVisible, false))
        return;
    _slide.Kill();
    _slide = Tweens::AnchorMoveX(_noticeMessagePanel, piggyHidden, slideTime).OnComplete(this, [this] {
        _noticePanel->SetActive(false);
        _iconImage->SetSprite(nullptr);
        _messageText->SetText("");
    });
}

void PiggyBankNoticePanel::GoToPiggyBank() {
    Follow([this] { _menuView->SwitchStoreView(EShopGroup::PiggyBank); });
}

void PiggyBankNoticePanel::Start() {
    WhenInitialized(this, _piggyBankModule, [this] {
        _piggyBankModule->Controller().OnCurrencyChange.Subscribe(this, [this](double gain) {
            // The gain has to be queued before the request, because Show does nothing on an empty
            // queue.
            _hardCurrencyChangesQueue.push_back(gain);
            Request();
        });
    });
}

Routine PiggyBankNoticePanel::Count() {
    constexpr double pace = 0.15;
    // Long enough for the last floating amount to fade, and a second more.
    constexpr double linger = 2;
    // Counting starts after the slide, so the first gain is not counted on a moving panel.
    co_await Seconds(slideTime);
    // One gain is taken per pass, and each sets the idle time back to 0. From there it takes 14
    // pauses of 0.15, about 2.1 seconds, without a gain to leave the loop.
    for (double idle = 0; idle < linger; idle += pace) {
        if (!_hardCurrencyChangesQueue.empty()) {
            const double gain = _hardCurrencyChangesQueue.front();
            _hardCurrencyChangesQueue.pop_front();
            WriteTotal();
            // Two loops of 0.06 make 0.12 seconds, so the pulse is over before the next gain at
            // 0.15.
            Tweens::Scale(_messageText, 1.1f, 0.06f).SetLoops(2, LoopType::Yoyo);
            ObjectPoolsManager::Instance()->GetCurrencyTextEffectPool().Activate(FormatGems(gain), *_noticeMessagePanel,
                                                                                 {-180, -200}, false);
            idle = 0;
        }
        co_await Seconds(pace);
    }
    AutoHide();
    // A gain that came during the last pause is still queued and can open the panel again. With an
    // empty queue this call does nothing.
    Show();
}

std::string PiggyBankNoticePanel::FormatGems(double amount) const {
    return CurrencyView::FormatCurrencyWithTint(_piggyBankModule->Settings().IncomeCurrency(), amount);
}

// The bank's value already includes the queued gains, so they are taken off again: with 50 in the
// bank and 3 and 2 queued it shows 45, then 48, then 50. The lower bound keeps the text from going
// negative if the bank holds less than the queue.
void PiggyBankNoticePanel::WriteTotal() {
    const double uncounted = std::reduce(_hardCurrencyChangesQueue.begin(), _hardCurrencyChangesQueue.end());
    _messageText->SetText(FormatGems(std::max(0.0, _piggyBankModule->Controller().CurrencyValue() - uncounted)));
}

}
