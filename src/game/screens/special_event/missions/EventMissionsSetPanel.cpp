/*
 * Paints one step of the strip in the style of its state and writes its prize as a card pack's
 * icon or an amount of currency. Setup stores the module and the set, and ApplyStyle derives the
 * whole look from the controller's present state. It keeps no state of its own between calls, so
 * it can simply run again when a reward is taken or a cooldown ends.
 */
#include "game/screens/special_event/missions/EventMissionsSetPanel.h"

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "game/state/special_event/missions/EventMissionsModule.h"
#include "kit/buttons/StylePreset.h"

namespace com::Ostavel::Mirefold {

void EventMissionsSetPanel::Describe(Type<EventMissionsSetPanel>& type) {
    type.Extends<Behaviour>()
        .Optional("header", &EventMissionsSetPanel::_header)
        .Optional("stroke", &EventMissionsSetPanel::_stroke)
        .Optional("stepText", &EventMissionsSetPanel::_stepText)
        .Field("rewardText", &EventMissionsSetPanel::_rewardText)
        .Field("rewardIcon", &EventMissionsSetPanel::_rewardIcon)
        .Field("completedTick", &EventMissionsSetPanel::_completedTick)
        .Field("selectedStroke", &EventMissionsSetPanel::_selectedStroke)
        .Field("lockedPreset", &EventMissionsSetPanel::_lockedPreset)
        .Field("activePreset", &EventMissionsSetPanel::_activePreset)
        .Field("completedPreset", &EventMissionsSetPanel::_completedPreset);
}

void EventMissionsSetPanel::Setup(EventMissionsModule& module, const EventMissionsSetModel& missionsSet) {
    // Only the addresses are kept, so the module and the set must outlive their use by this panel.
    _module = &module;
    _missionsSet = &missionsSet;
    if (_stepText)
        _stepText->SetText(missionsSet.Name());
    ApplyStyle();
    module.Controller().OnTakeReward.Subscribe(this, &EventMissionsSetPanel::ApplyStyle);
    module.Controller().OnCooldownEnd.Subscribe(this, &EventMissionsSetPanel::ApplyStyle);
}

void EventMissionsSetPanel::ApplyStyle() {
    const EventMissionsController& missions = _module->Controller();
    // With a current index of 2, sets 0 and 1 are completed, set 2 is active unless a cooldown
    // runs, and set 3 is locked.
    const bool isCompleted = _missionsSet->Index() < missions.CurrentMissionsSetIndex();
    // Compared by address, so Setup must be given the controller's own set and not a copy. During
    // a cooldown the current set counts as locked, which is why OnCooldownEnd also restyles.
    const bool isActive = _missionsSet == missions.CurrentMissionsSet() && !missions.IsCooldownActive();
    const StylePreset& preset = *(isCompleted ? _completedPreset : isActive ? _activePreset : _lockedPreset);
    if (_header)
        _header->SetColor(preset.InnerPanelColor());
    if (_stroke)
        _stroke->SetColor(preset.StrokeColor());
    if (_stepText)
        _stepText->SetColor(preset.InnerPanelTextColor());
    _selectedStroke->SetActive(isActive);
    _rewardText->SetColor(preset.BaseTextColor());

    const CardsPack* pack = _missionsSet->CardsPackReward();
    // A pack keeps its icon in each state and never gets the tick. For currency, the tick replaces
    // the amount once the set is completed.
    _rewardIcon->SetActive(pack != nullptr);
    _rewardText->SetActive(!pack && !isCompleted);
    _completedTick->SetActive(!pack && isCompleted);
    if (pack) {
        _rewardIcon->SetSprite(isCompleted ? pack->OpenIcon() : pack->CloseIcon());
        return;
    }
    const CurrencyModel& currency = _module->RewardCurrency().Model();
    std::string amount = BigNumbersHelper::FormatWithSuffix(_missionsSet->CurrencyReward());
    // A locked amount gets no colour tag and so keeps the preset's text colour set above.
    if (isCompleted || isActive)
        amount = fmt::format("<color=#{}>{}</color>", currency.CurrencyColorString(), amount);
    _rewardText->SetText(fmt::format("<sprite name={}><br><size=36>{}</size>", currency.Key(), amount));
}

}
