/*
 * Holds a graphic's colour and a tint that fades over game time, worked out on request rather than
 * updated each frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::_color);
    type.Property("alpha", &Graphic::SetAlpha);
    type.Field("blocksTouches", &Graphic::_blocksTouches);
}

Color Graphic::Tint() const {
    const auto elapsed = static_cast<float>(Time::Game() - _fadeStart);
    // A fade of zero seconds ends here, before the division.
    return elapsed >= _fadeSeconds ? _tint : Lerp(_tintFrom, _tint, elapsed / _fadeSeconds);
}

void Graphic::CrossFadeTint(Color tint, float seconds) {
    // Starting from the present tint keeps an interrupted fade from jumping.
    _tintFrom = Tint();
    _tint = tint;
    _fadeStart = Time::Game();
    _fadeSeconds = seconds;
}

Rect Graphic::DrawnRect() const {
    return GetNode().LocalRect();
}

}
