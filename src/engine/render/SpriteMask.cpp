/*
 * Works out which parts of a rectangle the enabled masks cover for a renderer. `Apply` takes one
 * mask at a time: what its window covers becomes a piece, and only the rest goes on to the next
 * mask, so overlapping windows never yield the same spot twice.
 */
#include "engine/render/SpriteMask.h"

#include "engine/content/Type.h"

namespace com::Ostavel {
namespace {

std::vector<const SpriteMask*> enabledMasks;

/// Adds what is left of `area` around `hole`, which lies within it.
void AddSurroundings(const Rect& area, const Rect& hole, std::vector<Rect>& pieces) {
    // The strips below and above take the full width, those at the sides only the hole's height,
    // so none overlap. A hole from 2 to 6 in a square of 10 leaves 20 + 40 + 8 + 16 = 84, which is
    // 100 less the hole's 16.
    for (const Rect& side : {Rect{area.min, {area.max.x, hole.min.y}}, Rect{{area.min.x, hole.max.y}, area.max},
                             Rect{{area.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                             Rect{{hole.max.x, hole.min.y}, {area.max.x, hole.max.y}}}) {
        if (!side.IsEmpty())
            pieces.push_back(side);
    }
}

}

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Extends<Component>();
    type.Property("layer", &SpriteMask::SetSortingLayer);
    type.Field("frontLayer", &SpriteMask::_frontLayer).Field("frontOrder", &SpriteMask::_frontOrder);
    type.Field("backLayer", &SpriteMask::_backLayer).Field("backOrder", &SpriteMask::_backOrder);
}

void SpriteMask::Apply(const Renderer& renderer, const Rect& area, std::vector<Rect>& pieces) {
    // Static so that their memory is reused, which means that two calls must never run at once.
    static std::vector<Rect> outside;
    static std::vector<Rect> stillOutside;
    pieces.clear();
    outside.assign(1, area);

    for (const SpriteMask* mask : enabledMasks) {
        if (!mask->Reaches(renderer))
            continue;
        const Rect window = mask->GetNode().WorldRect();
        stillOutside.clear();
        for (const Rect& piece : outside) {
            if (const Rect inside = piece.Intersection(window); inside.IsEmpty()) {
                stillOutside.push_back(piece);
            } else {
                pieces.push_back(inside);
                AddSurroundings(piece, inside, stillOutside);
            }
        }
        outside = stillOutside;
    }
    if (renderer.GetMaskInteraction() == MaskInteraction::Outside)
        pieces = outside;
}

bool SpriteMask::Reaches(const Renderer& renderer) const {
    const std::pair place(renderer.GetSortingLayer(), renderer.SortingOrder());
    // Pairs compare by layer first and by order only on a tie. Within one layer, back order 5 and
    // front order 8 reach orders 6, 7 and 8.
    return std::pair(_backLayer, _backOrder) < place && place <= std::pair(_frontLayer, _frontOrder);
}

void SpriteMask::OnEnable() {
    enabledMasks.push_back(this);
}

void SpriteMask::OnDisable() {
    std::erase(enabledMasks, this);
}

}
