/*
 * Shifts the texture offset of an image on every update, starting from zero.
 */
#include "kit/motion/ScrollGraphic.h"

#include "engine/content/Type.h"
#include "engine/ui/Image.h"

namespace com::Ostavel {

void ScrollGraphic::Describe(Type<ScrollGraphic>& type) {
    type.Extends<Behaviour>().Field("velocity", &ScrollGraphic::_velocity);
}

void ScrollGraphic::OnUpdate() {
    const Vector2 offset = _image->TextureOffset() + _velocity * Time::Delta();
    // Wrapping keeps the float small and precise, and a whole tile makes no visible difference:
    // 1.05 becomes 0.05, and -1.05 becomes -0.05.
    _image->SetTextureOffset({std::fmod(offset.x, 1.0f), std::fmod(offset.y, 1.0f)});
}

void ScrollGraphic::OnCreate() {
    _image = GetNode().Get<Image>();
    _image->SetTextureOffset({});
    UpdateManager::Instance()->Add(this);
}

}
