/*
 * Drives one row of a chain's goal list through its locked, claimable and claimed looks. Setup
 * binds the row to a goal and a chain and draws it. After that the chain's reward event brings in
 * the claim button, and pressing it claims a pack or currency and moves the row to its claimed
 * look. These steps compare the goal's index with the chain's current reward index, and they share
 * one animation slot.
 */
#include "game/screens/market/objectives/ObjectivePanel.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/market/TouchPoint.h"
#include "game/screens/market/objectives/ObjectivesScreen.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/EconomyView.h"
#include "game/state/objectives/ObjectivesModule.h"
#include "kit/buttons/Button.h"
#include "kit/screens/ScreenTransition.h"

namespace com::Ostavel::Mirefold {

void ObjectivePanel::Describe(Type<ObjectivePanel>& type) {
    type.Extends<Behaviour>()
        .Field("requiredLevelText", &ObjectivePanel::_requiredLevelText)
        .Field("lockedPanel", &ObjectivePanel::_lockedPanel)
        .Field("lockedRewardIcon", &ObjectivePanel::_lockedRewardIcon)
        .Field("lockedRewardText", &ObjectivePanel::_lockedRewardText)
        .Field("completeButton", &ObjectivePanel::_completeButton)
        .Field("completeRewardIcon", &ObjectivePanel::_completeRewardIcon)
        .Field("completeRewardText", &ObjectivePanel::_completeRewardText)
        .Field("completedPanel", &ObjectivePanel::_completedPanel)
        .Field("openIcon", &ObjectivePanel::_openIcon)
        .Field("completeIcon", &ObjectivePanel::_completeIcon)
        .Action("ClaimReward", &ObjectivePanel::ClaimReward);
}

void ObjectivePanel::Setup(ObjectivesScreen& screen, const Objective& objective, GeneratorObjectivesController& chain) {
    // Rows are reused, so the old subscription and tween must go while _generatorObjectives still
    // points to the old chain; once it is overwritten, that chain can't be reached to unsubscribe.
    Detach();
    _screen = &screen;
    _objective = &objective;
    _generatorObjectives = &chain;
    _requiredLevelText->SetText(std::to_string(objective.RequiredGeneratorLevel()));
    ShowReward();
    ShowState();
    chain.OnCurrentRewardChange.Subscribe(this, &ObjectivePanel::Chain_OnCurrentRewardChange);
}

void ObjectivePanel::ClaimReward() {
    if (!IsClaimable())
        return;
    // Finishes a pop-in that is still running, because the claim is about to change the same
    // button.
    _animation.Complete();
    _completeButton->SetEnabled(false);
    GameAudioController::Instance()->PlayClaimButtonSound();
    _objective->CardsPackReward() ? ClaimPack() : ClaimCurrency();
    // Chain_OnCurrentRewardChange skips rows that are not claimable, so the claimed row has to
    // turn on its own completed look.
    _completedPanel->SetActive(true);
}

// Runs on disable too, so a row that was switched off hears nothing from its chain until the next
// Setup. The chain is null before the first Setup.
void ObjectivePanel::Detach() {
    _animation.Kill();
    if (_generatorObjectives)
        _generatorObjectives->OnCurrentRewardChange.UnsubscribeAll(this);
}

bool ObjectivePanel::IsClaimable() const {
    return _generatorObjectives->CanClaimReward() && _objective->Index() == _generatorObjectives->CurrentRewardIndex();
}

void ObjectivePanel::ShowReward() {
    const CardsPack* pack = _objective->CardsPackReward();
    // The locked and claimable looks show the closed pack, and only _openIcon shows the opened
    // one.
    for (Image* icon : {_lockedRewardIcon.Get(), _completeRewardIcon.Get(), _openIcon.Get()}) {
        icon->SetActive(pack != nullptr);
        if (pack)
            icon->SetSprite(icon == _openIcon.Get() ? pack->OpenIcon() : pack->CloseIcon());
    }
    for (Text* amount : {_lockedRewardText.Get(), _completeRewardText.Get()}) {
        amount->SetActive(!pack);
        amount->SetText(CurrencyView::FormatCurrencyWithTint(_generatorObjectives->Context().RewardCurrency(),
                                                             _objective->CurrencyReward()));
    }
    _completeIcon->SetActive(!pack);
    // ClaimCurrency starts this icon at 0, and a tween killed halfway leaves it in between, so a
    // reused row needs the reset.
    _completeIcon->SetScale(1);
}

void ObjectivePanel::ShowState() {
    // With a current reward index of 2, goals 0 and 1 are claimed and goal 3 is locked; goal 2 is
    // claimable if the chain allows a claim, and locked if not.
    const bool isClaimed = _objective->Index() < _generatorObjectives->CurrentRewardIndex();
    _lockedPanel->SetActive(!isClaimed && !IsClaimable());
    _completedPanel->SetActive(isClaimed);
    _completeButton->SetActive(IsClaimable());
    _completeButton->SetEnabled(true);
    _completeButton->GetNode().SetScale(1);
}

void ObjectivePanel::Chain_OnCurrentRewardChange() {
    if (!IsClaimable())
        return;
    _completeButton->SetEnabled(true);
    // The locked panel stays behind the button until the pop-in is over.
    _animation = ScreenTransition::PopIn(_completeButton).OnComplete(this, [this] { _lockedPanel->SetActive(false); });
}

void ObjectivePanel::ClaimPack() {
    OpenedPack pack;
    _generatorObjectives->ClaimReward(pack);
    _screen->Context().GetOpenCardsPacksView().Show(std::move(pack));
    _completeButton->SetActive(false);
}

void ObjectivePanel::ClaimCurrency() {
    _generatorObjectives->ClaimReward();
    _screen->Context().GetEconomyView().HardCurrencyExplossion(_objective->CurrencyReward(),
                                                               TouchPointOr(_completeButton));
    _completeIcon->SetScale(0);
    // The button shrinks for 0.1 s and is switched off, then the icon grows for 0.2 s,
    // overshooting slightly before it settles.
    _animation = Tweens::Sequence(this)
                     .Append(Tweens::Scale(_completeButton, 0, 0.1f))
                     .AppendCallback([this] { _completeButton->SetActive(false); })
                     .Append(Tweens::Scale(_completeIcon, 1, 0.2f).SetEase(Ease::OutBack));
}

}
