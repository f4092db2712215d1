/*
 * Shows the map page and runs the one-way sequence that opens the next franchise. OnSetup ties the
 * markets to their locations, and OnShowStart refreshes the figures whenever the page is shown.
 * Prestige clears the menu away and starts DoPrestige, which flies the clients in, animates the
 * markets and fades the picture, and only then applies the prestige and reloads the scene. All the
 * animation therefore runs on the state from before the prestige and has to work out the coming
 * values itself. _isPrestiging is never set back, since the reload follows.
 */
#include "game/screens/prestige/PrestigeScreen.h"

#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/scenes/ScenesManager.h"
#include "framework/production/locations/PrestigeLocationsModule.h"
#include "game/screens/prestige/ConfirmPrestigeScreen.h"
#include "game/screens/prestige/LocationView.h"
#include "game/screens/prestige/PrestigeCurrencyInfoScreen.h"
#include "game/screens/prestige/PrestigeTexts.h"
#include "game/screens/special_event/SpecialEventEnterButton.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/effects/CurrencyExplossionEffect.h"
#include "kit/buttons/Button.h"
#include "kit/motion/CyclicBehaviour.h"

namespace com::Ostavel::Mirefold {
namespace {

// Anchored heights.
constexpr float sunkMenu = -200;
constexpr float sunkInfoPanel = -725;

}

void PrestigeScreen::Describe(Type<PrestigeScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("prestigeCurrencyButton", &PrestigeScreen::_prestigeCurrencyButton)
        .Field("prestigeCurrencyText", &PrestigeScreen::_prestigeCurrencyText)
        .Field("prestigeCurrencyIcon", &PrestigeScreen::_prestigeCurrencyIcon)
        .Field("prestigeCurrencyInfoIcon", &PrestigeScreen::_prestigeCurrencyInfoIcon)
        .Field("bonusPanel", &PrestigeScreen::_bonusPanel)
        .Field("bonusText", &PrestigeScreen::_bonusText)
        .Field("entrances", &PrestigeScreen::_entrances)
        .Field("currentEntrancePointer", &PrestigeScreen::_currentEntrancePointer)
        .Field("pointerCyclicMove", &PrestigeScreen::_pointerCyclicMove)
        .Field("prestigeRewardText", &PrestigeScreen::_prestigeRewardText)
        .Field("prestigeLockedPanel", &PrestigeScreen::_prestigeLockedPanel)
        .Field("prestigeLockedText", &PrestigeScreen::_prestigeLockedText)
        .Field("prestigeInfoPanel", &PrestigeScreen::_prestigeInfoPanel)
        .Field("prestigeButton", &PrestigeScreen::_prestigeButton)
        .Optional("specialEventEnterButton", &PrestigeScreen::_specialEventEnterButton)
        .Field("onPrestigePanel", &PrestigeScreen::_onPrestigePanel)
        .Field("fade", &PrestigeScreen::_fade)
        .Field("prestigeCurrencyExplossion", &PrestigeScreen::_prestigeCurrencyExplossion)
        .Action("ShowPrestigeCurrencyInfo", &PrestigeScreen::ShowPrestigeCurrencyInfo)
        .Action("ShowConfirmPrestige", &PrestigeScreen::ShowConfirmPrestige);
}

/// A launch link may ask the menu for another page, which would end the sequence with the menu's bar out of reach.
void PrestigeScreen::Hide() {
    if (!_isPrestiging)
        MenuScreenOf::Hide();
}

void PrestigeScreen::Back() {
    _isPrestiging ? GameAudioController::Instance()->PlayWarningSound() : MenuScreenOf::Back();
}

void PrestigeScreen::ShowPrestigeCurrencyInfo() {
    Context().GetPrestigeCurrencyInfoView().Show();
}

void PrestigeScreen::ShowConfirmPrestige() {
    Context().GetConfirmPrestigeView().Show();
}

void PrestigeScreen::Prestige(Vector2 originPosition) {
    // The exchange hands back the old value, so a second call leaves here and cannot start a
    // second sequence.
    if (std::exchange(_isPrestiging, true))
        return;
    for (const auto& node : Context().HideOnPrestige())
        node->SetActive(false);
    // Declared optional in Describe, so it may be unset, unlike the other fields used here.
    if (_specialEventEnterButton)
        _specialEventEnterButton->SetActive(false);
    _onPrestigePanel->SetActive(true);
    Tweens::AnchorMoveY(Context().MenuPanel(), sunkMenu, 0.05f);
    Tweens::AnchorMoveY(_prestigeInfoPanel, sunkInfoPanel, 0.1f);
    // The amount is read once, before the first wait, and passed along, so the clients that fly
    // and the clients added to the texts are the same number.
    Routines::Run(this,
                  DoPrestige(originPosition, Context().GetPrestigeModule().Controller().CurrentPrestigeCurrency()));
}

Button& PrestigeScreen::PrestigeCurrencyButton() const {
    return *_prestigeCurrencyButton;
}

Button& PrestigeScreen::PrestigeButton() const {
    return *_prestigeButton;
}

void PrestigeScreen::OnSetup() {
    // These places are read at set-up, before the tutorial or a prestige can have moved anything.
    _prestigeCurrencyButtonPlace = _prestigeCurrencyButton->GetNode().AnchoredPosition();
    _bonusPanelPlace = _bonusPanel->AnchoredPosition();
    _restingPointer = _pointerCyclicMove->GetNode().AnchoredPosition().y;
    const PrestigeLocationsManager& locations = Context().GetPrestigeLocationsModule().Manager();
    // The position in the list serves as the location index, so the entrances must be listed in
    // the order of the locations.
    for (int i = 0; i < std::ssize(_entrances); ++i)
        _entrances[i]->Initialize(locations, i);
    _currentEntranceIndex = locations.CurrentLocationIndex();
}

void PrestigeScreen::OnShowStart() {
    GameAudioController::Instance()->PlayGenericButtonSound();
    SetPrestigeValues();
}

void PrestigeScreen::SetPrestigeValues() {
    const PrestigeModule& prestige = Context().GetPrestigeModule();
    PrestigeTexts::WriteHeldClients(*_prestigeCurrencyText, *_bonusText, prestige);
    PrestigeTexts::WriteReward(*_prestigeRewardText, "Prestige_ProgressInfo", prestige);
    _currentEntrancePointer->SetPosition(CurrentEntrance().PointerPosition());

    const bool isAvailable = prestige.Controller().PrestigeAvailable();
    // The button and the locked panel exclude each other, and the text with the missing amount is
    // written only when its panel shows.
    _prestigeButton->SetActive(isAvailable);
    _prestigeLockedPanel->SetActive(!isAvailable);
    if (!isAvailable) {
        _prestigeLockedText->SetText(Localization::Translate(
            "Prestige_ExchangeCurrencyLeft",
            CurrencyView::FormatCurrency(*prestige.ExchangeCurrency(), prestige.Controller().ExchangeCurrencyLeft())));
    }
}

Routine PrestigeScreen::DoPrestige(Vector2 originPosition, double prestigeCurrency) {
    co_await ShowPrestigeMapAnimation(originPosition, prestigeCurrency);
    co_await Seconds(0.5);
    // The fade is awaited to the end, so the reset and the reload happen behind a covered picture.
    _fade->SetActive(true);
    co_await Tweens::Fade(_fade, 1, 1).End();
    // The modules save as they leave what the prestige reset, so that is part of the same change.
    SaveTransaction prestige;
    // Has to come after the animation, which adds the new franchise to the stored counts itself.
    // Applied earlier, a step from 1 to 2 would be shown as 3, if the market's goal allows it.
    Context().GetPrestigeModule().Controller().Prestige();
    ScenesManager::ReloadScene();
}

Routine PrestigeScreen::ShowPrestigeMapAnimation(Vector2 originPosition, double prestigeCurrency) {
    co_await SetCurrentClients(originPosition, prestigeCurrency);
    // Before the first prestige no market has a count to raise, so this step is skipped.
    if (Context().GetPrestigeModule().Controller().PrestigesCount() > 0)
        co_await CurrentEntrance().SetPrestigeProgress();

    const PrestigeLocationsManager& locations = Context().GetPrestigeLocationsModule().Manager();
    // When the market stays the same, the map has nothing more to show, and DoPrestige goes on to
    // the fade.
    if (!locations.NextPrestigeChangeLocation())
        co_return;
    // The manager still reports the old location, hence the + 1. From here on CurrentEntrance
    // means the market being opened, which the next three steps rely on.
    _currentEntranceIndex = locations.CurrentLocationIndex() + 1;
    co_await CurrentEntrance().SetUnlockEntrance();
    co_await MovePointerToCurrentLocation();
    co_await CurrentEntrance().ShowUnlockPanel();
    // The last market has none after it: with five entrances and index 4, 5 < 5 fails and the step
    // is skipped.
    if (_currentEntranceIndex + 1 < std::ssize(_entrances))
        co_await _entrances[_currentEntranceIndex + 1]->SetNextEntrance();
}

Routine PrestigeScreen::SetCurrentClients(Vector2 originPosition, double currency) {
    // The effect reports the landing through a callback that sets a flag, and the routine waits on
    // that flag. WhileAlive ties the callback to this screen. The flag is not cleared, which is
    // enough for a sequence that runs once.
    _prestigeCurrencyExplossion->Activate(currency, Camera::Main(), originPosition,
                                          WhileAlive(this, [this] { _haveClientsLanded = true; }));
    co_await Until([this] { return _haveClientsLanded; });

    const PrestigeModule& prestige = Context().GetPrestigeModule();
    CurrencyView::Of(*prestige.PrestigeCurrency())->Add(currency);
    // The stored amount does not hold the gain yet, so the sum is made here: 100 held and 25
    // gained are written as 125, with the bonus worked out from 125 as well.
    const double total = prestige.PrestigeCurrency()->Value() + currency;
    PrestigeTexts::WriteClients(*_prestigeCurrencyText, *_bonusText, total,
                                total * prestige.Controller().PrestigeCurrencyMultiplierFactor());
    co_await PulsePanel(*_bonusPanel).End();
}

Routine PrestigeScreen::MovePointerToCurrentLocation() {
    // Two nodes move here: the bobbing part settles at its resting height, while the pointer that
    // is moved to the market travels for a second. The bobbing stops first, so that it does not
    // pull against the settling, and resumes on arrival.
    _pointerCyclicMove->Stop();
    Tweens::AnchorMoveY(_pointerCyclicMove, _restingPointer, 0.1f);
    co_await Tweens::Move(_currentEntrancePointer, CurrentEntrance().PointerPosition(), 1).SetEase(Ease::OutQuad).End();
    _pointerCyclicMove->Play();
}

LocationView& PrestigeScreen::CurrentEntrance() const {
    // A negative index falls back to the first market. An index past the end, or an empty list,
    // makes at() throw.
    return *_entrances.at(std::max(_currentEntranceIndex, 0));
}

void PrestigeView::Describe(Type<PrestigeView>& type) {
    type.Extends<ScreenView>()
        .Field("prestigeModule", &PrestigeView::_prestigeModule)
        .Field("prestigeLocationsModule", &PrestigeView::_prestigeLocationsModule)
        .FromScene("confirmPrestigeView", &PrestigeView::_confirmPrestigeView)
        .FromScene("prestigeCurrencyInfoView", &PrestigeView::_prestigeCurrencyInfoView)
        .Field("menuPanel", &PrestigeView::_menuPanel)
        .Field("hideOnPrestige", &PrestigeView::_hideOnPrestige);
}

ConfirmPrestigeView& PrestigeView::GetConfirmPrestigeView() const {
    return *_confirmPrestigeView;
}

PrestigeCurrencyInfoView& PrestigeView::GetPrestigeCurrencyInfoView() const {
    return *_prestigeCurrencyInfoView;
}

void PrestigeView::SetEnabled(bool enabled) {
    // Listeners are told only of a real change, and by then Enabled() already gives the new value.
    if (std::exchange(_enabled, enabled) != enabled)
        OnEnableChange.Raise();
}

}
