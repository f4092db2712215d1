/*
 * Lets components change how their node appears in a canvas, by narrowing the clip, fading, or
 * adding a shadow or a shine. The canvas calls `Shape` while walking down the tree, so the changes
 * to clip, alpha and touchability build up from parent to child.
 */
#include "engine/ui/Effects.h"

#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {

void Clip::Shape(Appearance& appearance) {
    appearance.clip = appearance.clip.Intersection(GetNode().WorldRect());
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha);
    type.Field("blocksTouches", &CanvasGroup::_blocksTouches);
}

void CanvasGroup::Shape(Appearance& appearance) {
    appearance.alpha *= Clamp01(_alpha);
    // A group further down cannot make touchable again what one above has let touches pass
    // through.
    appearance.touchable &= _blocksTouches;
}

void ShadowEffect::Describe(Type<ShadowEffect>& type) {
    type.Field("color", &ShadowEffect::_color);
    type.Field("offset", &ShadowEffect::_offset);
}

void ShineEffect::Describe(Type<ShineEffect>& type) {
    type.Field("playing", &ShineEffect::_playing);
    type.Field("duration", &ShineEffect::_duration);
    type.Field("pause", &ShineEffect::_pause);
    type.Field("width", &ShineEffect::_width);
    type.Field("angle", &ShineEffect::_angle);
    type.Field("brightness", &ShineEffect::_brightness);
}

void ShineEffect::Play() {
    _playing = true;
    _start = Time::Game();
}

std::optional<Shine> ShineEffect::Band() const {
    if (!_playing || _duration <= 0)
        return std::nullopt;
    // One cycle is the pass plus the pause. With 0.8 and 1.5 seconds, 2.7 seconds after the start
    // is 0.4 into the second cycle, so the position is 0.5; at 1 second it is 1.25, which means no
    // band.
    const auto position = static_cast<float>(std::fmod(Time::Game() - _start, _duration + _pause)) / _duration;
    return position < 1 ? std::optional(Shine{position, _width, _angle, _brightness}) : std::nullopt;
}

}
