/*
 * Swaps the tab's icon for the event's while the event runs, and puts the old one back when the
 * follower reports the end.
 */
#include "game/screens/special_event/SpecialEventMenuIcon.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "game/state/special_event/SpecialEventModule.h"

namespace com::Ostavel::Mirefold {

void SpecialEventMenuIcon::Describe(Type<SpecialEventMenuIcon>& type) {
    type.Extends<Behaviour>()
        .Field("specialEventModule", &SpecialEventMenuIcon::_specialEventModule)
        .Field("prestigeIconImage", &SpecialEventMenuIcon::_prestigeIconImage)
        .Field("prestigeIconShiny", &SpecialEventMenuIcon::_prestigeIconShiny)
        .Field("eventSprite", &SpecialEventMenuIcon::_eventSprite);
}

void SpecialEventMenuIcon::OnEventRunning() {
    // Taken before the swap, as OnEventEnd has no other source for the sprite to restore.
    _originalSprite = _prestigeIconImage->GetSprite();
    _prestigeIconImage->SetSprite(_eventSprite);
    _prestigeIconShiny->Play();
}

void SpecialEventMenuIcon::OnEventEnd() {
    _prestigeIconImage->SetSprite(_originalSprite);
    _prestigeIconShiny->Stop();
}

}
