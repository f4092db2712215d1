/*
 * Asks for confirmation before a prestige and then starts it. Show picks the texts and the
 * entrance picture according to whether the prestige also changes the location, and the panel's
 * arrival brings in the picture and the buttons in turn. Confirming passes a save check and an
 * interstitial before BeginPrestige hands over to the prestige screen and closes this one.
 */
#include "game/screens/prestige/ConfirmPrestigeScreen.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "framework/core/persistence/PersistenceManager.h"
#include "framework/production/locations/PrestigeLocationsModule.h"
#include "game/screens/prestige/PrestigeScreen.h"
#include "game/screens/prestige/PrestigeTexts.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/videos/AdView.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {
namespace {

// The anchored height at which the entrance picture ends its rise.
constexpr float risenEntrance = 1090;

}

void ConfirmPrestigeScreen::Describe(Type<ConfirmPrestigeScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("prestigeCurrencyText", &ConfirmPrestigeScreen::_prestigeCurrencyText)
        .Field("bonusText", &ConfirmPrestigeScreen::_bonusText)
        .Field("titleText", &ConfirmPrestigeScreen::_titleText)
        .Field("rewardText", &ConfirmPrestigeScreen::_rewardText)
        .Field("confirmPrestigeButton", &ConfirmPrestigeScreen::_confirmPrestigeButton)
        .Field("entranceImage", &ConfirmPrestigeScreen::_entranceImage)
        .Field("closeButton", &ConfirmPrestigeScreen::_closeButton)
        .Field("closeTrigger", &ConfirmPrestigeScreen::_closeTrigger)
        .Field("interstitialKey", &ConfirmPrestigeScreen::_interstitialKey)
        .Action("Prestige", &ConfirmPrestigeScreen::Prestige);
}

bool ConfirmPrestigeScreen::Show() {
    const PrestigeModule& prestige = Context().GetPrestigeView().GetPrestigeModule();
    const PrestigeLocationsManager& locations = Context().GetPrestigeView().GetPrestigeLocationsModule().Manager();
    const bool moves = locations.NextPrestigeChangeLocation();
    if (moves) {
        // The next location is looked up only when the prestige moves there, so the index plus one
        // is not used otherwise.
        const Location& next = locations.GetLocation(locations.CurrentLocationIndex() + 1);
        // The location's key is part of the resource path: a key of "Harbor" would load
        // "locations/HarborEntrancePicture".
        _entranceImage->SetSprite(&Resources::Get<Sprite>("locations/" + next.Key() + "EntrancePicture"));
    }
    // The texts are written before the base Show, so the popup does not appear with old figures.
    PrestigeTexts::WriteHeldClients(*_prestigeCurrencyText, *_bonusText, prestige);
    _titleText->SetTerm(moves ? "Prestige_Confirm_ChangeLocationTitle" : "Prestige_Confirm_Title");
    PrestigeTexts::WriteReward(*_rewardText,
                               moves ? "Prestige_Confirm_ChangeLocationReward" : "Prestige_Confirm_Reward", prestige);
    return ScreenOf::Show();
}

void ConfirmPrestigeScreen::Prestige() {
    // A franchise resets the shops and brings its clients in one change; while a save can never land, part of it
    // would, so it waits, and the banner tells why.
    if (!PersistenceManagerBase::CanAllLand()) {
        GameAudioController::Instance()->PlayWarningSound();
        return;
    }
    // The prestige is handed over as a callback. WhileAlive ties it to this screen, so it does not
    // run on a screen that was destroyed in the meantime.
    Context().GetAdView().TryShowInterstitialAd(_interstitialKey, WhileAlive(this, [this] { BeginPrestige(); }));
}

void ConfirmPrestigeScreen::SetCloseLocked(bool locked) {
    // Repeated calls with the same value change nothing. The button and the tap trigger are
    // switched together, so neither is left as a way out while locked.
    if (std::exchange(_closeLocked, locked) == locked)
        return;
    _closeButton->SetActive(!locked);
    _closeTrigger->SetComponentEnabled(!locked);
}

void ConfirmPrestigeScreen::OnPanelArrive() {
    _arrival = Tweens::Sequence(this);
    // The sprite tells whether there is an entrance to show, as Show sets one only for a change of
    // location. Without it the sequence starts with the confirm button.
    if (_entranceImage->GetSprite()) {
        _entranceImage->SetActive(true);
        _arrival.Append(Tweens::AnchorMoveY(_entranceImage, risenEntrance, 0.3f))
            .Join(Tweens::AnchorMoveX(_entranceImage, 30, 0.01f).SetEase(Ease::InOutSine).SetLoops(50, LoopType::Yoyo));
    }
    // Appended one after the other, so the close button grows in only after the confirm button
    // has.
    _arrival.Append(Tweens::Scale(_confirmPrestigeButton, 1, 0.2f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(_closeButton, 1, 0.2f).SetEase(Ease::OutBack));
}

void ConfirmPrestigeScreen::BeginPrestige() {
    // Disabled before the prestige starts, because the popup stays up for another half second and
    // a second press would ask for another.
    _confirmPrestigeButton->SetEnabled(false);
    // Passes on where the reward text stands, so this is read while the popup is still in place.
    Context().GetPrestigeView().Screen().Prestige(_rewardText->GetNode().Position());
    Routines::After(this, 0.5, [this] { Hide(); });
}

void ConfirmPrestigeView::Describe(Type<ConfirmPrestigeView>& type) {
    type.Extends<ScreenView>()
        .FromScene("prestigeView", &ConfirmPrestigeView::_prestigeView)
        .FromScene("adView", &ConfirmPrestigeView::_adView);
}

PrestigeView& ConfirmPrestigeView::GetPrestigeView() const {
    return *_prestigeView;
}

AdView& ConfirmPrestigeView::GetAdView() const {
    return *_adView;
}

}
