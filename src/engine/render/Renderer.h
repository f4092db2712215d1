#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Behaviour.h"

#include <span>

namespace com::Ostavel {

class Camera;
class Painter;

/// How a renderer heeds the sprite masks whose range it is in.
enum class MaskInteraction { None, Inside, Outside };

/// Anything with a place in the drawing order: by sorting layer, then order, then z (greater is further back), then
/// position in the node tree. A subclass that overrides `OnEnable` or `OnDisable` must call this class's.
class Renderer : public Behaviour {
public:
    /// Fields `layer`, `order` and `mask`.
    static void Describe(Type<Renderer>& type);

    /// Every enabled renderer on an active node, back to front. Valid until the next call or change to a renderer.
    static std::span<Renderer* const> InDrawingOrder();

    // Place in the drawing order.
    virtual SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    virtual int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

    /// A world rectangle around all that `Draw` paints. `Draw` is not called while it is out of view.
    virtual Rect Bounds() const = 0;
    bool IsVisibleFrom(const Camera& camera) const;

    /// Paints itself; the painter's transform is already the node's. Must not change the scene.
    virtual void Draw(Painter& painter) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SortingLayer _sortingLayer;
    int _sortingOrder = 0;
    MaskInteraction _maskInteraction = MaskInteraction::None;
};

} // namespace com::Ostavel
