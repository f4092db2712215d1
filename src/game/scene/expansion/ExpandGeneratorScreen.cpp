/*
 * Runs the expansion popup from its preview to the start of building. SetupAndShow fills it in and
 * opens it, and Expand goes through the interstitial ad before closing it. The building itself
 * starts from OnHide, when the closing transition has finished. After that the popup destroys
 * itself, so it can't be shown a second time.
 */
#include "game/scene/expansion/ExpandGeneratorScreen.h"

#include "engine/text/Text.h"
#include "framework/production/generators/GeneratorModel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "game/shell/videos/AdView.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/screens/ScreenTransition.h"
#include "kit/screens/ViewManager.h"

namespace com::Ostavel::Mirefold {

void ExpandGeneratorScreen::Describe(Type<ExpandGeneratorScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("transition", &ExpandGeneratorScreen::_transition)
        .Field("title", &ExpandGeneratorScreen::_title)
        .Field("info", &ExpandGeneratorScreen::_info)
        .Field("previewArea", &ExpandGeneratorScreen::_previewArea)
        .FromScene("adView", &ExpandGeneratorScreen::_adView)
        .Field("interstitialKey", &ExpandGeneratorScreen::_interstitialKey)
        .Action("Expand", &ExpandGeneratorScreen::Expand);
}

bool ExpandGeneratorScreen::SetupAndShow(OpenedGeneratorPanel& panel, int expansionLevel, const Prefab& preview) {
    // The level and the panel are set before the preview is instantiated, because the preview
    // looks them up in this popup. Show needs the panel too, for the milestone text.
    _expansionLevel = expansionLevel;
    _openedGeneratorPanel = &panel;
    _title->SetText(panel.GetGenerator().Model().Name());
    preview.Instantiate(_previewArea);
    return Show();
}

bool ExpandGeneratorScreen::Show() {
    if (std::exchange(_isVisible, true))
        return false;
    // On the stack, so that the back key closes it and nothing that waits for a free screen opens over it.
    ViewManager::Add(*this);
    ShowLastMilestone();
    _transition->ShowEffect();
    OnShow.Raise();
    return true;
}

void ExpandGeneratorScreen::Hide() {
    // The flag drops before the transition starts, so a second Hide or an Expand during the
    // closing effect does nothing.
    if (!std::exchange(_isVisible, false))
        return;
    ViewManager::Remove(*this);
    _transition->HideEffect([this] {
        // The listeners run first, while the popup still exists, so an expansion begins before the
        // camera is unlocked. Destroying the node comes last.
        OnHide.Raise();
        Panel().Context().GetDraggableCamera().SetMovementLocked(false);
        GetNode().Destroy();
    });
}

void ExpandGeneratorScreen::Expand() {
    // The expanding flag is never lowered again, so further presses while the ad is up don't ask
    // for another.
    if (_isVisible && !std::exchange(_isExpanding, true))
        _adView->TryShowInterstitialAd(_interstitialKey, WhileAlive(this, [this] { HideAndExpand(); }));
}

OpenedGeneratorPanel& ExpandGeneratorScreen::Panel() const {
    return *_openedGeneratorPanel;
}

void ExpandGeneratorScreen::ShowLastMilestone() {
    const auto rate = Panel().GetGenerator().CurrentRateMultiplier();
    const auto power = Panel().GetGenerator().CurrentPowerMultiplier();
    // Shows the multiplier with the higher level; on a tie, power wins. The rate factor is
    // inverted for display, so 0.5 reads as 2.
    _info->SetText(rate.level > power.level ? Localization::Translate("GeneratorInfo_RateMultiplier2", 1 / rate.factor)
                                            : Localization::Translate("GeneratorInfo_PowerMultiplier2", power.factor));
}

void ExpandGeneratorScreen::HideAndExpand() {
    // Subscribed before Hide, so that the panel is listening when the transition ends.
    OnHide.SubscribeOnce(&Panel(), &OpenedGeneratorPanel::Expand);
    Hide();
}

}
