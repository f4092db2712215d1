#pragma once

#include "engine/tween/Tween.h"
#include "framework/production/expansions/GeneratorExpansionsController.h"
#include "game/scene/tower/IGeneratorPanel.h"

namespace com::Ostavel {
class Renderer;
class Sprite;
class SpriteRenderer;
}

namespace com::Ostavel::Mirefold {

/// The picture in front of one floor, found by the name "Foreground" and the floor's index.
class FloorForeground : public Asset {
public:
    static void Describe(Type<FloorForeground>& type);

    Sprite* GetSprite() const { return _sprite; }

private:
    Sprite* _sprite = nullptr;
};

/// One floor of the tower: the frame, the mask and the curtain around a shop. All its sprites share one layer and one
/// order, so z and then the tree sort them.
class GeneratorPanel : public Behaviour {
public:
    static void Describe(Type<GeneratorPanel>& type);

    void Init(GeneratorsView& context, Generator& generator);

    GeneratorsView& Context() const;
    Generator& GetGenerator() const { return *_generator; }
    GeneratorExpansionsController& ExpandGenerator() const { return *_expandGenerator; }
    IGeneratorPanel& CurrentPanel() const { return *_currentPanel; }

    // The curtain.
    /// After the first purchase: rises on the new shop.
    void Open();
    /// Builds the next expansion behind it.
    void Expand();
    SpriteRenderer& CurtainRenderer() const;
    SpriteRenderer& CurtainIconRenderer() const;

    // Drawing order. Tutorials change the layers to lift a floor above their overlay.
    SortingLayer SortingLayerId() const { return _sortingLayerId; }
    void SetSortingLayerId(SortingLayer layer);
    SortingLayer CanvasSortingLayerId() const { return _canvasSortingLayerId; }
    void SetCanvasSortingLayerId(SortingLayer layer);
    int OrderInLayer() const { return _orderInLayer; }
    /// Gives a renderer the floor's layer and order.
    void Sort(Renderer& renderer) const;

private:
    void CreateContent();
    void SortFrame();
    Node& Curtain() const;
    void Reveal();

    SortingLayer _sortingLayerId;
    SortingLayer _canvasSortingLayerId;
    /// The picture, once for each side.
    std::vector<Handle<SpriteRenderer>> _foreground;
    /// Its parent is the group that moves.
    Handle<SpriteRenderer> _curtainRenderer;
    Handle<SpriteRenderer> _curtainIconRenderer;

    Handle<GeneratorsView> _context;
    Handle<Generator> _generator;
    Handle<GeneratorExpansionsController> _expandGenerator;
    Handle<FloorContent> _currentPanel;
    int _orderInLayer = 0;
    Tween _curtainMove;
};

}
