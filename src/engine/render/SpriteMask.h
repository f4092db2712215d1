#pragma once

#include "engine/render/Renderer.h"

namespace com::Ostavel {

/// An upright window, the node's rectangle, for the renderers that ask to be shown inside or outside masks.
/// It reaches those after its back layer and order, up to and including its front layer and order.
class SpriteMask : public Component {
public:
    static void Describe(Type<SpriteMask>& type);

    /// Replaces `pieces` with the parts of `area` where masks let the renderer show. They do not overlap.
    static void Apply(const Renderer& renderer, const Rect& area, std::vector<Rect>& pieces);

    // The range.
    void SetFrontLayer(SortingLayer layer) { _frontLayer = layer; }
    void SetBackLayer(SortingLayer layer) { _backLayer = layer; }
    /// Both ends at once.
    void SetSortingLayer(SortingLayer layer) { _frontLayer = _backLayer = layer; }
    void SetFrontOrder(int order) { _frontOrder = order; }
    void SetBackOrder(int order) { _backOrder = order; }
    bool Reaches(const Renderer& renderer) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SortingLayer _frontLayer;
    SortingLayer _backLayer;
    int _frontOrder = std::numeric_limits<int>::max();
    int _backOrder = std::numeric_limits<int>::min();
};

}
