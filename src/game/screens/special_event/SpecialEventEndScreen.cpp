/*
 * Shows the result of a finished special event and pays out its reward. The view decides when to
 * open: at once if a reward is waiting, or when the running event ends. The screen then tallies
 * the cards by rarity in OnSetup, counts the figures up in OnPanelArrive and reveals the claim
 * button last. TakeReward pays and hides, and hiding stops a count that is still running.
 */
#include "game/screens/special_event/SpecialEventEndScreen.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/core/modules/When.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/currency/EconomyView.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/special_event/SpecialEventModule.h"
#include "game/state/videos/RewardEvents.h"
#include "kit/screens/ScreenTransition.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float countDelay = 0.1f;
// Seconds for each unit counted, so 50 cards take one second.
constexpr float timePerUnit = 0.02f;
// Limits the currency's count alone; the card counts take as long as their numbers need.
constexpr float longestCurrencyCount = 1;

}

void SpecialEventEndScreen::Describe(Type<SpecialEventEndScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("takeRewardButton", &SpecialEventEndScreen::_takeRewardButton)
        .Field("commonCardsQuantityText", &SpecialEventEndScreen::_commonCardsQuantityText)
        .Field("rareCardsQuantityText", &SpecialEventEndScreen::_rareCardsQuantityText)
        .Field("epicCardsQuantityText", &SpecialEventEndScreen::_epicCardsQuantityText)
        .Field("legendaryCardsQuantityText", &SpecialEventEndScreen::_legendaryCardsQuantityText)
        .Field("specialEventCurrencyText", &SpecialEventEndScreen::_specialEventCurrencyText)
        .Field("rewardedCurrencyText", &SpecialEventEndScreen::_rewardedCurrencyText)
        .Field("specialEventCardsSettings", &SpecialEventEndScreen::_specialEventCardsSettings)
        .Action("TakeReward", &SpecialEventEndScreen::TakeReward);
}

void SpecialEventEndScreen::TakeReward() {
    if (!IsVisible())
        return;
    GameAudioController::Instance()->PlayClaimButtonSound();
    SpecialEventController& event = Context().GetSpecialEventModule().Controller();
    // Read before the reward is taken, so that the flying currency shows the figure as it stood
    // before the claim.
    const double amount = event.CurrencyReward();
    event.TakeReward();
    Context().GetEconomyView().HardCurrencyView().CurrencyExplossion(amount,
                                                                     _rewardedCurrencyText->GetNode().Position());
    RewardEvents::OnSpecialEventEndTakeReward.Raise();
    Hide();
}

void SpecialEventEndScreen::OnSetup() {
    // Built afresh on each setup, so both counters start from zero. The names must equal the
    // rarity keys of the cards, and they also choose the sprite in Show.
    _tallies = {{"Common", _commonCardsQuantityText},
                {"Rare", _rareCardsQuantityText},
                {"Epic", _epicCardsQuantityText},
                {"Legendary", _legendaryCardsQuantityText}};
    // The member pointer selects which counter to raise, so one search serves both loops. A card
    // whose rarity has no row is skipped.
    const auto count = [this](const CardModel& card, int Tally::*figure) {
        if (const auto tally = std::ranges::find(_tallies, card.Rarity().Key(), &Tally::rarity);
            tally != _tallies.end())
            ++(*tally.*figure);
    };
    for (const CardsSet* set : _specialEventCardsSettings->CardsSets()) {
        for (const CardModel* card : set->CardsLegendaryLast())
            count(*card, &Tally::total);
    }
    // A card counts once whatever its level. Entries with an unknown key or a level of zero are
    // left out.
    for (const CardData& data : Context().GetSpecialEventModule().Controller().CardsReward()) {
        if (const Card* card = Context().GetCardsModule().Controller().GetCardByKey(data.key); card && data.level > 0)
            count(card->Model(), &Tally::rewarded);
    }

    // Puts zeros in place of the prefab's texts until the count begins.
    for (const Tally& tally : _tallies)
        tally.Show(0);
    ShowCurrency(0);
}

void SpecialEventEndScreen::OnPanelArrive() {
    _counting = Tweens::Sequence(this);
    for (const Tally& tally : _tallies) {
        // The callback refers to the element inside _tallies, so the vector must not be rebuilt or
        // resized while the count runs.
        _counting.AppendInterval(countDelay)
            .Append(Tweens::Value(this, 0, tally.rewarded, timePerUnit * static_cast<float>(tally.rewarded),
                                  [&tally](int count) { tally.Show(count); }));
    }
    // The reward is a double, and saturating keeps one beyond the range of int from overflowing in
    // the conversion.
    const int currency = Saturate<int>(Context().GetSpecialEventModule().Controller().CurrencyReward());
    // A reward of 30 counts for 0.6 seconds; one of 400 would need 8 and is cut to 1.
    const float seconds = std::min(timePerUnit * static_cast<float>(currency), longestCurrencyCount);
    _counting.AppendInterval(countDelay)
        .Append(Tweens::Value(this, 0, currency, seconds, [this](int count) { ShowCurrency(count); }))
        .AppendCallback([this] { ScreenTransition::PopIn(_takeRewardButton); });
}

void SpecialEventEndScreen::ShowCurrency(int count) {
    const std::string amount = BigNumbersHelper::FormatWithSuffix(count);
    // Both texts get the same figure, because the event's currency is exchanged one for one.
    _specialEventCurrencyText->SetText("<sprite name=SpecialEventHardCurrency>" + amount);
    _rewardedCurrencyText->SetText("<sprite name=HardCurrency>" + amount);
}

void SpecialEventEndScreen::Tally::Show(int count) const {
    // For the rarity "Common" with a count of 3 and a total of 12 this gives the sprite
    // "CommonCard" followed by "3/12".
    text->SetText(
        fmt::format(R"(<size=1.8em><voffset=-20><sprite name="{}Card"></voffset></size>{}/{})", rarity, count, total));
}

void SpecialEventEndView::Describe(Type<SpecialEventEndView>& type) {
    type.Extends<ScreenView>()
        .Field("specialEventModule", &SpecialEventEndView::_specialEventModule)
        .Field("cardsModule", &SpecialEventEndView::_cardsModule)
        .FromScene("economyView", &SpecialEventEndView::_economyView);
}

EconomyView& SpecialEventEndView::GetEconomyView() const {
    return *_economyView;
}

void SpecialEventEndView::Start() {
    WhenModulesLoaded(this, [this] {
        if (!_specialEventModule->HasController())
            return;
        SpecialEventController& event = _specialEventModule->Controller();
        // An event that is over with nothing left to take matches neither branch, so the screen
        // stays closed.
        if (event.CanTakeReward())
            ShowWhenFree();
        else if (!event.IsEventEnd())
            event.OnEnd.SubscribeOnce(this, [this] { ShowWhenFree(); });
    });
}

void SpecialEventEndView::ShowWhenFree() {
    // Other screens go first; this one opens only when the stack is empty.
    ViewManager::WhenStackIsEmpty(this, {.delay = 1}, [this] { Show(); });
}

}
