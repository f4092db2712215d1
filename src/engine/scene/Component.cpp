/*
 * Passes a component's requests on to its node and to Lifecycle, and remembers whether it is a
 * canvas part.
 */
#include "engine/scene/Component.h"

#include "engine/content/Type.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasPart.h"

namespace com::Ostavel {

void Component::Describe(Type<Component>& type) {
    type.Action("SetActive", &Component::SetActive);
}

void Component::SetActive(bool active) {
    _node->SetActive(active);
}

bool Component::IsActiveSelf() const {
    return _node->IsActiveSelf();
}

bool Component::IsActiveInHierarchy() const {
    return _node->IsActiveInHierarchy();
}

// The switch is set before Refresh, which reads it and may run OnEnable or OnDisable inside this
// call.
void Component::SetComponentEnabled(bool enabled) {
    _enabled = enabled;
    Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() {
    Lifecycle::DestroyLater(*this);
}

ICanvasPart* Component::AsCanvasPart() const {
    // Null is a valid answer, so a separate flag tells whether the cast was made.
    if (!_isCanvasPartKnown) {
        _canvasPart = dynamic_cast<ICanvasPart*>(const_cast<Component*>(this));
        _isCanvasPartKnown = true;
    }
    return _canvasPart;
}

}
