/*
 * Switches the boost's display between its active and inactive looks and counts down the time
 * left. Start waits for the module, applies the present state and then follows its changes.
 * ApplyState also adds the view to UpdateManager or removes it, so OnUpdate runs only while a
 * boost is active.
 */
#include "game/shell/links/TemporaryBoostView.h"

#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "framework/core/modules/When.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "game/screens/boost_videos/TemporaryBoostVideoRewardedScreen.h"

namespace com::Ostavel::Mirefold {

void TemporaryBoostView::Describe(Type<TemporaryBoostView>& type) {
    type.Extends<Behaviour>()
        .Field("temporaryBoostModule", &TemporaryBoostView::_temporaryBoostModule)
        .FromScene("temporaryBoostVideoRewardedView", &TemporaryBoostView::_temporaryBoostVideoRewardedView)
        .Field("activeEffects", &TemporaryBoostView::_activeEffects)
        .Field("temporaryBoostPanel", &TemporaryBoostView::_temporaryBoostPanel)
        .Field("temporaryBoostActivePanel", &TemporaryBoostView::_temporaryBoostActivePanel)
        .Field("temporaryBoostInactivePanel", &TemporaryBoostView::_temporaryBoostInactivePanel)
        .Field("timeBoostText", &TemporaryBoostView::_timeBoostText)
        .Action("ShowTemporaryBoostVideoRewardedScreen", &TemporaryBoostView::ShowTemporaryBoostVideoRewardedScreen);
}

void TemporaryBoostView::ShowTemporaryBoostVideoRewardedScreen() {
    _temporaryBoostVideoRewardedView->Show();
}

// With an end time of 130 and a clock at 100, 30 is formatted as time. At zero or below, the fixed
// text is shown, so a late update never gives a negative time.
void TemporaryBoostView::OnUpdate() {
    const auto left = static_cast<float>(_temporaryBoostModule->Controller().ActiveBoostEndTime() - Time::Real());
    _timeBoostText->SetText(left > 0 ? BigNumbersHelper::FormatAsTime(left, true) : "0s.");
}

void TemporaryBoostView::Start() {
    WhenInitialized(this, _temporaryBoostModule, [this] {
        _temporaryBoostPanel->SetActive(true);
        // Applied before subscribing, because a boost that is already running would otherwise stay
        // unseen until the next change.
        ApplyState();
        _temporaryBoostModule->Controller().OnActiveBoostChange.Subscribe(this, &TemporaryBoostView::ApplyState);
    });
}

void TemporaryBoostView::ApplyState() {
    const bool isActive = _temporaryBoostModule->Controller().IsBoostActive();
    _activeEffects->SetActive(isActive);
    _temporaryBoostActivePanel->SetActive(isActive);
    _temporaryBoostInactivePanel->SetActive(!isActive);
    // Removed first in either case, so that a change from one active boost to another does not add
    // the view twice.
    UpdateManager::Instance()->Remove(this);
    if (isActive)
        UpdateManager::Instance()->Add(this);
}

}
