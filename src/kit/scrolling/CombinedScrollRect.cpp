/*
 * Decides at the start of a drag whether this view or its ancestors get it, and keeps to that
 * choice until the drag ends. _routeToParent carries the decision from OnBeginDrag to OnDrag and
 * OnEndDrag.
 */
#include "kit/scrolling/CombinedScrollRect.h"

namespace com::Ostavel {

void CombinedScrollRect::OnPotentialDrag(const PointerEvent& event) {
    // The direction is not known yet, so both sides are told.
    SendToAncestors(&IDragHandler::OnPotentialDrag, event);
    ScrollView::OnPotentialDrag(event);
}

void CombinedScrollRect::OnBeginDrag(const PointerEvent& event) {
    const float sideways = std::abs(event.delta.x);
    const float upright = std::abs(event.delta.y);
    // In a vertical list a delta of (8, 3) goes to the ancestors, while (3, 8) and a tie such as
    // (5, 5) stay here.
    _routeToParent = (!IsHorizontal() && sideways > upright) || (!IsVertical() && upright > sideways);
    if (_routeToParent)
        SendToAncestors(&IDragHandler::OnBeginDrag, event);
    else
        ScrollView::OnBeginDrag(event);
}

void CombinedScrollRect::OnDrag(const PointerEvent& event) {
    if (_routeToParent)
        SendToAncestors(&IDragHandler::OnDrag, event);
    else
        ScrollView::OnDrag(event);
}

void CombinedScrollRect::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(_routeToParent, false))
        SendToAncestors(&IDragHandler::OnEndDrag, event);
    else
        ScrollView::OnEndDrag(event);
}

void CombinedScrollRect::SendToAncestors(void (IDragHandler::*message)(const PointerEvent&),
                                         const PointerEvent& event) {
    // Does not stop at the first handler: active ones further up are told too.
    for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (auto* handler = dynamic_cast<IDragHandler*>(component.get());
                handler && component->IsActiveAndEnabled())
                (handler->*message)(event);
        }
    }
}

}
