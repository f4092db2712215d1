#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {
class SpriteRenderer;
}

namespace com::Ostavel::Mirefold {

/// A picture in the expansion popup that shows from one expansion on, and stands out when that is the next one.
class ExpansionLevelVisible : public Behaviour {
public:
    static void Describe(Type<ExpansionLevelVisible>& type);

    /// Before it starts.
    void SetMinLevel(int level) { _minLevel = level; }

private:
    void Start() override;

    int _minLevel = 0;
};

/// Paints the expansion popup's shop from the floor's own scenery, so that no shop is authored twice.
class ShopPreview : public Behaviour {
public:
    static void Describe(Type<ShopPreview>& type);

private:
    void OnCreate() override;
    void AddPicture(const SpriteRenderer& original, const Node& shop, int minLevel);

    /// An Image with an ExpansionLevelVisible.
    Prefab _picture;
};

}
