#pragma once

#include "engine/ui/ScrollView.h"

namespace com::Ostavel {

/// A scroll view that leaves a drag across its own direction to those above it, so that lists can lie inside lists.
class CombinedScrollRect : public ScrollView {
public:
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void SendToAncestors(void (IDragHandler::*message)(const PointerEvent&), const PointerEvent& event);

    bool _routeToParent = false;
};

}
