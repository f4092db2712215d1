/*
 * Draws a progress bar and its level text in three states: on the way to an expansion, reached,
 * and all claimed. The last two switch on the full fill and change the text, leaving the slider's
 * value as it was.
 */
#include "game/screens/market/expansions/ExpansionProgress.h"

#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/production/expansions/GeneratorExpansionsController.h"

namespace com::Ostavel::Mirefold {

void ExpansionProgress::Describe(Type<ExpansionProgress>& type) {
    type.Extends<Behaviour>()
        .Field("slider", &ExpansionProgress::_slider)
        .Field("fullFill", &ExpansionProgress::_fullFill)
        .Field("levelText", &ExpansionProgress::_levelText);
}

void ExpansionProgress::ShowWayTo(const Expansion& expansion, const GeneratorExpansionsController& building) {
    const double level = building.GetGenerator().Level();
    const double previous = expansion.Index() > 0 ? building.Expansions()[expansion.Index() - 1].LevelRequired() : 0;
    const bool isFull = level >= expansion.LevelRequired();
    // Measured from the previous step: with 25 and 50 required, level 30 gives (30 - 25) / (50 -
    // 25) = 0.2, while the text gets 30 and 50.
    _slider->SetValue(isFull ? 1 : static_cast<float>((level - previous) / (expansion.LevelRequired() - previous)));
    _fullFill->SetActive(isFull);
    _levelText->SetText(Localization::Translate("LevelProgress", level, expansion.LevelRequired()));
}

void ExpansionProgress::ShowReached(const Expansion& expansion) {
    _fullFill->SetActive(true);
    // The required level fills both places, so level 60 for a step at 50 still shows 50 twice.
    _levelText->SetText(Localization::Translate("LevelProgress", expansion.LevelRequired(), expansion.LevelRequired()));
}

void ExpansionProgress::ShowAllClaimed() {
    _fullFill->SetActive(true);
    _levelText->SetTerm("Objectives_Max");
}

}
