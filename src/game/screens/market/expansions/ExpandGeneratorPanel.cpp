/*
 * Takes one row of a shop's expansion steps through its states: locked, next in line, and claimed.
 * Initialize draws the row at once by comparing its step with the building's current reward index,
 * while ActivateReward and Claim reach the later states by animation. A claim pays first, then
 * bounces the icon, folds the row and asks the screen to open the next one. The opening and
 * folding sequences share _claimTweener, which is also stopped when the row is disabled.
 */
#include "game/screens/market/expansions/ExpandGeneratorPanel.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/production/expansions/GeneratorsExpansionsModule.h"
#include "game/screens/market/TouchPoint.h"
#include "game/screens/market/expansions/ExpandGeneratorsScreen.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/EconomyView.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {
namespace {

// While a row is not the next reward, its upper stroke waits at 930 and its bottom one at -930; 0
// is in place.
constexpr float strokesAway = 930;
constexpr float strokeTime = 0.25f;
constexpr float fadeTime = 0.2f;

// Names what has to come before a locked step: step 3 asks for step 2, step 1 asks for the base,
// and step 0 gets the text for opening.
std::string RequirementOf(int step) {
    if (step > 1)
        return Localization::Translate("BuildingExpansion_RequireStep", step - 1);
    return Localization::Translate(step == 1 ? "BuildingExpansion_RequireBase" : "BuildingExpansion_RequireOpen");
}

}

void ExpandGeneratorPanel::Describe(Type<ExpandGeneratorPanel>& type) {
    type.Extends<Behaviour>()
        .Field("completeBackground", &ExpandGeneratorPanel::_expansionTitleBackground_Complete)
        .Field("activeBackground", &ExpandGeneratorPanel::_expansionTitleBackground_Active)
        .Field("lockBackground", &ExpandGeneratorPanel::_expansionTitleBackground_Lock)
        .Field("expansionTitleText", &ExpandGeneratorPanel::_expansionTitleText)
        .Field("lockedTitleTextColor", &ExpandGeneratorPanel::_lockedTitleTextColor)
        .Field("completedText", &ExpandGeneratorPanel::_completedText)
        .Field("infoText", &ExpandGeneratorPanel::_infoText)
        .Field("stepIconImage", &ExpandGeneratorPanel::_stepIconImage)
        .Field("upperStroke", &ExpandGeneratorPanel::_upperStroke)
        .Field("bottomStroke", &ExpandGeneratorPanel::_bottomStroke)
        .Field("claimPanel", &ExpandGeneratorPanel::_claimPanel)
        .Field("levelProgress", &ExpandGeneratorPanel::_levelProgress)
        .Field("claimButton", &ExpandGeneratorPanel::_claimButton)
        .Field("claimButtonText", &ExpandGeneratorPanel::_claimButtonText)
        .Field("claimInfoText", &ExpandGeneratorPanel::_claimInfoText)
        .Field("sizeNormal", &ExpandGeneratorPanel::_sizeNormal)
        .Field("sizeExpanded", &ExpandGeneratorPanel::_sizeExpanded)
        .Action("Claim", &ExpandGeneratorPanel::Claim);
}

void ExpandGeneratorPanel::Initialize(ExpandGeneratorsScreen& screen, GeneratorExpansionsController& building,
                                      const Expansion& expansion) {
    _screen = &screen;
    _building = &building;
    // A plain pointer into the building's list, kept for later claims and texts, so that list must
    // stay alive and unmoved as long as the row.
    _buildingExpansion = &expansion;

    const int step = expansion.Index();
    const int due = building.CurrentRewardIndex();
    _expansionTitleText->SetText(step > 0 ? Localization::Translate("BuildingExpansion_Step", step)
                                          : Localization::Translate("BuildingExpansion_Base"));
    // With reward 2 due, steps 0 and 1 show the complete background, 2 the active one and 3
    // upwards the lock. Alpha picks between them so that later changes can fade.
    _expansionTitleBackground_Complete->SetAlpha(step < due ? 1 : 0);
    _expansionTitleBackground_Active->SetAlpha(step == due ? 1 : 0);
    _expansionTitleBackground_Lock->SetAlpha(step > due ? 1 : 0);
    _stepIconImage->SetSprite(step < due ? expansion.AchievedIcon() : expansion.LockedIcon());
    _claimButton->SetEnabled(step == due);
    _upperStroke->SetAnchoredX(step == due ? 0 : strokesAway);
    _bottomStroke->SetAnchoredX(step == due ? 0 : -strokesAway);

    if (step < due) {
        SetCompleted();
    } else if (step > due) {
        SetLocked();
    } else {
        SetRewardActive();
        GetNode().SetSizeDelta({GetNode().SizeDelta().x, _sizeExpanded});
    }
}

void ExpandGeneratorPanel::ActivateReward() {
    SetRewardActive();
    // The claim button, switched off by Initialize on a locked row, comes on after the icon's half
    // second; the strokes slide in last.
    _claimTweener = Tweens::Sequence(this)
                        .Append(Tweens::Tint(_stepIconImage, Color::White(), 0.5f).SetEase(Ease::OutBack))
                        .Join(Tweens::Tint(_expansionTitleText, Color::White(), fadeTime))
                        .Join(Tweens::Fade(_expansionTitleBackground_Active, 1, fadeTime))
                        .Join(Tweens::Fade(_expansionTitleBackground_Lock, 0, fadeTime))
                        .Join(Resize(_sizeExpanded))
                        .AppendCallback([this] { _claimButton->SetEnabled(true); })
                        .Append(Tweens::AnchorMoveX(_upperStroke, 0, strokeTime))
                        .Join(Tweens::AnchorMoveX(_bottomStroke, 0, strokeTime));
}

void ExpandGeneratorPanel::Claim() {
    const double reward = _building->ClaimReward();
    // Zero or less means nothing was paid, so the row stays as it is and the button stays live.
    if (reward <= 0)
        return;
    // Blocks a second press during the half second before the row folds.
    _claimButton->SetEnabled(false);
    GameAudioController::Instance()->PlayClaimButtonSound();
    _screen->Context().GetEconomyView().HardCurrencyExplossion(reward, TouchPointOr(_claimButton));
    BounceIcon();
    Routines::After(this, 0.5, [this] { FoldUp(); });
    // Comes after the claim, so that the shop's button in the list reads the state the claim has
    // left.
    _screen->SetButtonExpansionValues(_building->GetGenerator().Index());
}

void ExpandGeneratorPanel::SetCompleted() {
    _claimPanel->SetActive(false);
    _completedText->SetActive(true);
    _infoText->SetActive(false);
}

void ExpandGeneratorPanel::SetLocked() {
    _stepIconImage->SetColor({0, 0, 0, 1});
    _expansionTitleText->SetColor(_lockedTitleTextColor);
    _claimPanel->SetActive(false);
    _completedText->SetActive(false);
    _infoText->SetText(RequirementOf(_buildingExpansion->Index()));
}

void ExpandGeneratorPanel::SetRewardActive() {
    const Expansion& expansion = *_buildingExpansion;
    const std::string& name = _building->GetGenerator().Model().Name();
    const CurrencyController& currency = *_building->Context().RewardCurrency();
    const double multiplier = expansion.GeneratorPowerMultiplicator();
    _completedText->SetActive(false);
    // A multiplier of 1 changes nothing, so the line about the shop's power is left out.
    _infoText->SetActive(multiplier > 1);
    _infoText->SetText(Localization::Translate("BuildingExpansion_RewardInfo", name, multiplier));

    // Being next in line is not enough: until the building allows the claim, a hint takes the
    // place of the button.
    const bool canClaim = _building->CanClaimReward();
    if (canClaim) {
        _levelProgress->ShowReached(expansion);
        _claimButtonText->SetText(
            Localization::Translate("BuildingExpansion_ClaimButton",
                                    CurrencyView::FormatCurrencyWithTint(currency, expansion.CurrencyReward())));
    } else {
        _levelProgress->ShowWayTo(expansion, *_building);
        _claimInfoText->SetText(Localization::Translate("BuildingExpansion_ClaimInfo", name, currency.Key()));
    }
    _claimButton->SetActive(canClaim);
    _claimInfoText->SetActive(!canClaim);
    _claimPanel->SetActive(true);
}

// The icon is squashed, stretched while it hops up and back, given its achieved sprite, and
// squashed again on landing. At about 0.37 s in all, this ends before the fold that Claim sets for
// 0.5 s.
void ExpandGeneratorPanel::BounceIcon() {
    constexpr Vector2 squashed{1.1f, 0.9f};
    Tweens::Sequence(this)
        .Append(Tweens::Scale(_stepIconImage, squashed, 0.015f))
        .Append(Tweens::Scale(_stepIconImage, {0.95f, 1.05f}, 0.015f))
        .Join(Tweens::AnchorMoveY(_stepIconImage, 60, 0.15f).SetEase(Ease::OutFlash).SetLoops(2, LoopType::Yoyo))
        .AppendCallback([this] { _stepIconImage->SetSprite(_buildingExpansion->AchievedIcon()); })
        .Append(Tweens::Scale(_stepIconImage, squashed, 0.025f))
        .Append(Tweens::Scale(_stepIconImage, 1, 0.025f));
}

void ExpandGeneratorPanel::FoldUp() {
    // Scaled to nothing before it is switched on, so that it grows in without first flashing up at
    // full size.
    _completedText->SetScale(0);
    Tweens::Sequence(this)
        .Append(Tweens::Fade(_infoText, 0, fadeTime))
        .AppendCallback([this] { _completedText->SetActive(true); })
        .Append(Tweens::Scale(_completedText, 1, 0.3f).SetEase(Ease::OutBack));

    // The opening sequence moves the same height and strokes, and OnDisable stops just the one
    // held here, so the old one ends before it is replaced.
    _claimTweener.Kill();
    _claimTweener = Tweens::Sequence(this)
                        .Append(Resize(_sizeNormal))
                        .Join(Tweens::AnchorMoveX(_upperStroke, strokesAway, strokeTime))
                        .Join(Tweens::AnchorMoveX(_bottomStroke, -strokesAway, strokeTime))
                        .AppendCallback([this] {
                            // Runs once the row has shrunk, so the next one does not grow while
                            // this one is still folding.
                            _claimPanel->SetActive(false);
                            _screen->NextExpansionReward();
                        })
                        .Append(Tweens::Fade(_expansionTitleBackground_Complete, 1, fadeTime))
                        .Join(Tweens::Fade(_expansionTitleBackground_Active, 0, fadeTime));
    // A row that shrinks to nothing leaves the list, but not before the last fade, since the
    // sequence still uses its images.
    if (_sizeNormal == 0)
        _claimTweener.OnComplete(this, [this] { GetNode().Destroy(); });
}

Tween ExpandGeneratorPanel::Resize(float height) {
    // The width is the list's to set.
    return Tweens::To(
        this, [this] { return GetNode().SizeDelta().y; },
        [this](float y) {
            GetNode().SetSizeDelta({GetNode().SizeDelta().x, y});
        },
        height, 0.3f);
}

}
