#include "engine/render/Renderer.h"

#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace com::Ostavel {
namespace {

/// In the order of the last frame, which is nearly always right for this one too.
std::vector<Renderer*> enabledRenderers;

int DepthOf(const Node* node) {
    int depth = 0;
    for (; node->Parent(); node = node->Parent())
        ++depth;
    return depth;
}

/// A parent comes before its children, and an older scene before a newer one.
bool ComesFirstInTree(const Node* a, const Node* b) {
    const int deeper = DepthOf(a) - DepthOf(b);
    for (int i = 0; i < deeper; ++i)
        a = a->Parent();
    for (int i = 0; i > deeper; --i)
        b = b->Parent();
    if (a == b)
        return deeper < 0;

    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    for (const auto& sibling : a->Parent() ? a->Parent()->Children() : Scenes::All()) {
        if (sibling.get() == a || sibling.get() == b)
            return sibling.get() == a;
    }
    return false;
}

bool IsBehind(const Renderer* a, const Renderer* b) {
    const auto keyOf = [](const Renderer* renderer) {
        return std::tuple(renderer->GetSortingLayer(), renderer->SortingOrder(), -renderer->GetNode().Z());
    };
    const auto order = keyOf(a) <=> keyOf(b);
    return order != 0 ? order < 0 : ComesFirstInTree(&a->GetNode(), &b->GetNode());
}

}

void Renderer::Describe(Type<Renderer>& type) {
    type.Extends<Component>();
    type.Field("layer", &Renderer::_sortingLayer)
        .Field("order", &Renderer::_sortingOrder)
        .Field("mask", &Renderer::_maskInteraction);
}

std::span<Renderer* const> Renderer::InDrawingOrder() {
    // An insertion sort: one comparison for each renderer that is in its place, and no allocation.
    const auto first = enabledRenderers.begin();
    for (auto next = first; next != enabledRenderers.end(); ++next) {
        if (next != first && IsBehind(*next, *(next - 1)))
            std::rotate(std::upper_bound(first, next, *next, IsBehind), next, next + 1);
    }
    return enabledRenderers;
}

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    return Bounds().Overlaps(camera.View());
}

void Renderer::OnEnable() {
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(enabledRenderers, this);
}

}
