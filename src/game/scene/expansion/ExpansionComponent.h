#pragma once

#include "engine/render/Renderer.h"
#include "framework/production/expansions/Expansion.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class SpriteRenderer;
}

namespace com::Ostavel::Mirefold {

/// A prop that an expansion brings. It appears as a white shape, glitters, and takes on its colours.
class ExpansionComponent : public Behaviour, public IExpansionComponent {
public:
    void SetVisible(bool visible) override { SetActive(visible); }
    void PrepareExpand() override;
    void Expand() override;

    /// The one on its own node; null when there is none.
    SpriteRenderer* GetRenderer() const;

protected:
    bool _readyToExpand = false;
};

/// A keeper that an expansion brings: a group of sprites that fades in amid a burst of light.
class CharacterExpansionComponent : public ExpansionComponent {
public:
    static void Describe(Type<CharacterExpansionComponent>& type);

    void PrepareExpand() override;
    void Expand() override;

    /// For lifting the keeper above a tutorial's overlay, and putting it back.
    void SetSortingLayerId(SortingLayer layer, MaskInteraction maskInteraction);

private:
    std::vector<Handle<SpriteRenderer>> _renderers;
};

}
