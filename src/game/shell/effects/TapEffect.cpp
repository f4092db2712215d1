/*
 * Grows a tap mark from nothing to a random size while its image fades out, then gives it back to
 * the pool. Play resets scale and colour first, since a reused mark was left grown and
 * transparent.
 */
#include "game/shell/effects/TapEffect.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace com::Ostavel::Mirefold {

void TapEffect::Describe(Type<TapEffect>& type) {
    type.Extends<Behaviour>()
        .Field("duration", &TapEffect::_duration)
        .Field("minScale", &TapEffect::_minScale)
        .Field("maxScale", &TapEffect::_maxScale)
        .Field("image", &TapEffect::_image);
}

void TapEffect::Play(Callback onComplete) {
    GetNode().SetScale(0);
    _image->SetColor(Color::White());
    Tweens::Scale(this, Random::Range(_minScale, _maxScale), _duration);
    // Both tweens last equally long, so the fade alone can carry the callback.
    Tweens::Fade(_image, 0, _duration).SetEase(Ease::InFlash).OnComplete(this, std::move(onComplete));
}

void TapEffectPool::Activate(NodeRef parent, Vector2 position) {
    const auto angle = static_cast<float>(Random::Range(0, 360));
    if (const Handle<TapEffect> effect = PickFromPoolAndSetInWorld(parent, position, angle, true))
        effect->Play(WhileAlive(this, [this, effect] { ReturnToPool(effect); }));
}

}
