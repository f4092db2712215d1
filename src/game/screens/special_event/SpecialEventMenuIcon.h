/*
 * Holds the tab's image, its shine and the two sprites that the event's hooks swap between.
 */
#pragma once

#include "game/screens/special_event/SpecialEventFollower.h"

namespace com::Ostavel {
class Image;
class ShineEffect;
class Sprite;
}

namespace com::Ostavel::Mirefold {

/// While the event runs, the map's tab wears its icon and shines.
class SpecialEventMenuIcon : public SpecialEventFollower {
public:
    static void Describe(Type<SpecialEventMenuIcon>& type);

private:
    void Start() override { Follow(*_specialEventModule); }
    void OnEventRunning() override;
    void OnEventEnd() override;

    SpecialEventModule* _specialEventModule = nullptr;
    Handle<Image> _prestigeIconImage;
    Handle<ShineEffect> _prestigeIconShiny;
    Sprite* _eventSprite = nullptr;

    // Null until OnEventRunning fills it; OnEventEnd relies on that having come first, which the
    // base's Begin ensures.
    Sprite* _originalSprite = nullptr;
};

}
