/*
 * Flips a selection, redraws the tick and the label colour from it, then tells the subscribers.
 * _selected is the single source for both visuals.
 */
#include "kit/widgets/FilterTick.h"

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"

namespace com::Ostavel {

void FilterTick::Describe(Type<FilterTick>& type) {
    type.Extends<Behaviour>()
        .Field("selected", &FilterTick::_selected)
        .Field("labelText", &FilterTick::_labelText)
        .Field("tick", &FilterTick::_tick)
        .Field("labelSelectedColor", &FilterTick::_labelSelectedColor)
        .Field("labelUnselectedColor", &FilterTick::_labelUnselectedColor)
        .Action("SwitchSelected", &FilterTick::SwitchSelected);
}

void FilterTick::SwitchSelected() {
    _selected = !_selected;
    Refresh();
    // Raised last, so that handlers find the new state both in Selected and on screen.
    OnSelectedChange.Raise();
}

Text& FilterTick::LabelText() const {
    return *_labelText;
}

// Must follow any change of _selected, since nothing else updates the visuals.
void FilterTick::Refresh() {
    _tick->SetActive(_selected);
    _labelText->SetColor(_selected ? _labelSelectedColor : _labelUnselectedColor);
}

}
