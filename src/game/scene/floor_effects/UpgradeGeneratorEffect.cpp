/*
 * Throws a shop's icon out of a parent node and fades it. The pool hands out an effect, Play runs
 * it once with random values, and the completion callback puts it back for the next use.
 */
#include "game/scene/floor_effects/UpgradeGeneratorEffect.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace com::Ostavel::Mirefold {

void UpgradeGeneratorEffect::Describe(Type<UpgradeGeneratorEffect>& type) {
    type.Extends<Behaviour>()
        .Field("minEndOffset", &UpgradeGeneratorEffect::_minEndOffset)
        .Field("maxEndOffset", &UpgradeGeneratorEffect::_maxEndOffset)
        .Field("minTotalRotation", &UpgradeGeneratorEffect::_minTotalRotation)
        .Field("maxTotalRotation", &UpgradeGeneratorEffect::_maxTotalRotation);
}

void UpgradeGeneratorEffect::Play(Sprite* generatorIcon, Callback onComplete) {
    constexpr float duration = 0.8f;
    const Handle<Image> image = GetNode().Get<Image>();
    image->SetSprite(generatorIcon);
    // A returned effect is still transparent, half size and off its place, so all three are reset.
    image->SetColor(Color::White());
    GetNode().SetScale(1);
    GetNode().SetAnchoredPosition({});

    const float x = Random::Range(_minEndOffset.x, _maxEndOffset.x);
    const float height = Random::Range(_minEndOffset.y, _maxEndOffset.y);
    // The default range goes up to 720 degrees, two full turns, so the rotation has to be one that
    // can pass 360.
    const float angle = Random::Range(_minTotalRotation, _maxTotalRotation);
    // All four tweens start together; the shrinking ends after 0.5 seconds, the others after 0.8.
    Tweens::Sequence(this)
        .Append(Tweens::Fade(image, 0, duration).SetEase(Ease::InQuad))
        .Join(Tweens::RotateBeyond360(this, angle, duration))
        .Join(Tweens::Scale(this, 0.5f, 0.5f).SetEase(Ease::InQuad))
        .Join(Tweens::AnchorJump(this, {x, -600}, height, 1, duration))
        .OnComplete(this, std::move(onComplete));
}

void UpgradeGeneratorEffectPool::Activate(NodeRef parent, Sprite* generatorSprite) {
    if (UpgradeGeneratorEffect* effect = PickFromPoolAndSetInWorld(parent))
        effect->Play(generatorSprite, WhileAlive(this, [this, effect] { ReturnToPool(effect); }));
}

}
