/*
 * Presents a reward page by page, then plays the feedback for what it paid. Setup flattens a
 * nested reward into two queues: pages to look at, and parts that still owe feedback. PlayShow
 * brings up the first page and each Next the following one; once the pages run out, the screen
 * fades while NextFeedback goes through the parts, sending money to its counters and opening card
 * packs, and finally hides. A part leaves its queue as its feedback starts, so hiding early can
 * still settle exactly those that remain.
 */
#include "game/screens/purchases/RewardScreen.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/core/rules/rewards/MultipleRewards.h"
#include "framework/core/rules/rewards/SelectiveReward.h"
#include "framework/production/boost/TemporaryBoostRules.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/services/deals/DealReward.h"
#include "framework/services/piggy_bank/PiggyBankLevelReward.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/purchases/PaidMoney.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/cards/rules/CardsPackReward.h"
#include "game/state/player/GameStateRules.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float REWARD_PANEL_PADDING = 120;
constexpr float REWARD_PANEL_SIZE_MIN = 450;
constexpr float REWARD_PANEL_SIZE_MAX = 900;
constexpr float fadeTime = 0.2f;

}

void RewardScreen::Describe(Type<RewardScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("overlayImage", &RewardScreen::_overlayImage)
        .Field("haloImage", &RewardScreen::_haloImage)
        .Field("rewardPanel", &RewardScreen::_rewardPanel)
        .Field("rewardText", &RewardScreen::_rewardText)
        .Field("rewardIcon", &RewardScreen::_rewardIcon)
        .Field("claimRewardTrigger", &RewardScreen::_claimRewardTrigger)
        .FromScene("openCardsPacksView", &RewardScreen::_openCardsPacksView)
        .Field("temporaryBoostIcon", &RewardScreen::_temporaryBoostIcon)
        .Field("noAdsIcon", &RewardScreen::_noAdsIcon)
        .Field("giftIcon", &RewardScreen::_giftIcon)
        .Action("Next", &RewardScreen::Next);
}

// Starts as a reward on its own, which lets card packs have a page each. A null reward adds
// neither pages nor parts, and the screen then goes straight to its feedback and hides.
void RewardScreen::Setup(std::shared_ptr<IRewardController> rewardController) {
    AddPart(rewardController, false);
}

void RewardScreen::Next() {
    // Switched off first, so that a second tap during the shrink can't skip a page.
    _claimRewardTrigger->SetComponentEnabled(false);
    _rewardPanel->SetActive(false);
    // After the last page the icon isn't shrunk here, because FadeOut does that together with the
    // overlay.
    if (_pages.empty()) {
        ShowRewardFeedback();
        return;
    }
    _iconTween = Tweens::Sequence(this).Append(Tweens::Scale(_rewardIcon, 0, fadeTime).SetEase(Ease::InBack));
    _iconTween.OnComplete(this, &RewardScreen::ShowReward);
}

// Opens containers recursively and stores only the rewards inside, in their order. Members of a
// multiple reward are marked as one of several, even if there is just one; selective and deal
// wrappers pass the mark on as they got it.
void RewardScreen::AddPart(const std::shared_ptr<IRewardController>& part, bool isOneOfSeveral) {
    if (auto* multiple = dynamic_cast<MultipleRewardsController*>(part.get())) {
        for (const auto& each : multiple->RewardControllers())
            AddPart(each, true);
    } else if (auto* selective = dynamic_cast<SelectiveRewardController*>(part.get())) {
        AddPart(selective->SelectedRewardController(), isOneOfSeveral);
    } else if (auto* deal = dynamic_cast<DealRewardController*>(part.get())) {
        AddPart(deal->RewardController(), isOneOfSeveral);
    } else if (part) {
        _parts.push_back(part);
        AddPages(*part, isOneOfSeveral);
    }
}

// Adds one page for a part, except for card packs. Three packs given alone make three pages, but
// inside a multiple reward only the first gets one; a part with no opened packs gets none, though
// it stays among the parts.
void RewardScreen::AddPages(IRewardController& part, bool isOneOfSeveral) {
    // PaidMoney goes first, so plain currency and time jumps share one kind of page, with the
    // currency's own icon.
    if (const PaidMoney money = PaidMoney::Of(part); money.currency) {
        const CurrencyModel& model = money.currency->Model();
        _pages.push_back({model.LargeIcon(), model.SmartFormatWithColor(money.amount, 10000)});
    } else if (auto* boost = dynamic_cast<TemporaryBoostRewardController*>(&part)) {
        _pages.push_back({_temporaryBoostIcon, Localization::Translate("TemporaryBoost_Title") + " " +
                                                   BigNumbersHelper::FormatAsTime(boost->Reward().Duration())});
    } else if (auto* level = dynamic_cast<PiggyBankLevelRewardController*>(&part)) {
        const PiggyBankLevelReward& reward = level->Reward();
        const int number = reward.GetPiggyBankModule().Controller().GetLevelNumber(reward.LevelIndex());
        _pages.push_back(
            {level->GetPiggyBankLevel().Avatar(), Localization::Translate("PiggyBank_LevelReached", number)});
    } else if (dynamic_cast<RemoveAdsRewardController*>(&part)) {
        _pages.push_back({_noAdsIcon, Localization::Translate("Deal_NoAds_Name")});
    } else if (auto* packs = dynamic_cast<CardsPackRewardController*>(&part)) {
        for (const OpenedPack& pack : packs->CardsPacksOpened()) {
            _pages.push_back({pack.controller->GetCardsPack().LargeIcon(), pack.controller->Name()});
            if (isOneOfSeveral)
                break;
        }
    } else {
        // An unknown kind gets a page without icon or text. ShowReward then uses the gift icon and
        // leaves the text panel hidden.
        _pages.push_back({});
    }
}

void RewardScreen::PlayShow() {
    // The fades run from the current alpha, so both images have to start out transparent.
    _overlayImage->SetAlpha(0);
    _haloImage->SetAlpha(0);
    Tweens::Fade(_overlayImage, 0.8f, fadeTime);
    Tweens::Fade(_haloImage, 0.6f, fadeTime);
    ShowReward();
}

/// The bursts alone would have moved the counters.
void RewardScreen::OnHideStart() {
    // The queue is emptied before the loop, so nothing is counted twice. After a full run through
    // NextFeedback it is empty already and this does nothing.
    for (const auto& part : std::exchange(_parts, {}))
        PaidMoney::Of(*part).AddToCounter();
}

void RewardScreen::PlayHide() {
    // An inactive overlay means that the feedback's fade has run to its end, as happens behind the
    // card packs, and the hide can finish at once. Otherwise a new fade replaces the one that may
    // be running, and finishes the hide when done.
    if (_overlayImage->IsActiveSelf())
        FadeOut().OnComplete(this, [this] { FinishHide(); });
    else
        FinishHide();
}

void RewardScreen::ShowReward() {
    _claimRewardTrigger->SetComponentEnabled(false);
    _rewardIcon->GetNode().SetScale(0);
    // Next checks for this before it comes here, so this catches a reward that had no pages from
    // the start.
    if (_pages.empty()) {
        ShowRewardFeedback();
        return;
    }
    const Page page = std::move(_pages.front());
    _pages.pop_front();
    _rewardIcon->SetSprite(page.icon ? page.icon : _giftIcon);
    // The icon starts as a black silhouette and takes on its colours while it grows and spins.
    _rewardIcon->SetColor({0, 0, 0, 1});
    _rewardIcon->GetNode().SetRotation(0);
    _rewardText->SetText(page.text);
    // The panel follows the text within limits: a width of 200 plus the padding of 120 is raised
    // to 450, 500 gives 620, and 1000 is held at 900. It can be measured only after the new text
    // is set.
    _rewardPanel->SetSize(
        {std::clamp(_rewardText->PreferredWidth() + REWARD_PANEL_PADDING, REWARD_PANEL_SIZE_MIN, REWARD_PANEL_SIZE_MAX),
         _rewardPanel->Size().y});

    constexpr float spinTime = 0.6f;
    GameAudioController::Instance()->PlayMissionCompleteSound();
    // Growth, 16 full turns and the tint share the same 0.6 seconds. The text and the tap come
    // only after them, so a page can't be dismissed before it is fully shown.
    _iconTween = Tweens::Sequence(this)
                     .Append(Tweens::Scale(_rewardIcon, 1, spinTime))
                     .Join(Tweens::RotateBeyond360(_rewardIcon, 16 * 360, spinTime))
                     .Join(Tweens::Tint(_rewardIcon, {1, 1, 1, 1}, spinTime).SetEase(Ease::Linear))
                     .AppendCallback([this] {
                         _rewardPanel->SetActive(!_rewardText->GetText().empty());
                         _claimRewardTrigger->SetComponentEnabled(true);
                     });
}

// The fade isn't waited for: bursts and packs start while the screen is still fading.
void RewardScreen::ShowRewardFeedback() {
    FadeOut();
    NextFeedback();
}

// Handles parts in one go until one has opened packs, then returns and is called again when the
// packs view hides. Bursts of money before that part therefore start together, and those after it
// wait.
void RewardScreen::NextFeedback() {
    while (!_parts.empty()) {
        const auto part = std::move(_parts.front());
        // Taken out before its burst, or OnHideStart would add the same money to the counter
        // again.
        _parts.pop_front();
        PaidMoney::Of(*part).FlyFrom(_rewardIcon->GetNode().Position());

        auto* packs = dynamic_cast<CardsPackRewardController*>(part.get());
        if (packs && !packs->CardsPacksOpened().empty()) {
            _openCardsPacksView->Show(packs->CardsPacksOpened());
            // Subscribed for a single hide, since each part with packs makes its own subscription
            // and a lasting one would advance the queue more than once.
            _openCardsPacksView->OnHide.SubscribeOnce(this, [this] { NextFeedback(); });
            return;
        }
    }
    Hide();
}

// Ends whatever is still animating before it starts, as an unfinished fade-in or spin would pull
// the same values the other way. The sequence is returned so that PlayHide can wait for it.
Sequence RewardScreen::FadeOut() {
    _claimRewardTrigger->SetComponentEnabled(false);
    _rewardPanel->SetActive(false);
    _iconTween.Kill();
    Tweens::Kill(_overlayImage);
    Tweens::Kill(_haloImage);
    _iconTween = Tweens::Sequence(this)
                     .Append(Tweens::Fade(_overlayImage, 0, fadeTime))
                     .Join(Tweens::Fade(_haloImage, 0, fadeTime))
                     .Join(Tweens::Scale(_rewardIcon, 0, fadeTime).SetEase(Ease::InBack))
                     .AppendCallback([this] {
                         // PlayHide reads this as the sign that the fade is over.
                         _overlayImage->SetActive(false);
                         _haloImage->SetActive(false);
                     });
    return _iconTween;
}

}
