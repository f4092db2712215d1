/*
 * Reveals what an expansion adds to a shop, in two steps. PrepareExpand sets the starting look and
 * marks the part as ready, and Expand plays the animation and uses up the mark. A part that was
 * already active is never marked, so Expand leaves it alone.
 */
#include "game/scene/expansion/ExpansionComponent.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "game/shell/effects/ObjectPoolsManager.h"
#include "game/shell/effects/Spark.h"

namespace com::Ostavel::Mirefold {

void ExpansionComponent::PrepareExpand() {
    if (IsActiveSelf())
        return;
    SetActive(true);
    // A part without a sprite of its own simply appears. It isn't marked as ready, so Expand can
    // rely on the renderer.
    if (SpriteRenderer* renderer = GetRenderer()) {
        renderer->SetFlashAmount(1);
        _readyToExpand = true;
    }
}

void ExpansionComponent::Expand() {
    if (!std::exchange(_readyToExpand, false))
        return;
    // The shape stays white for one second and takes on its colours during the next.
    Tweens::Flash(GetRenderer(), 0, 1).SetEase(Ease::InOutFlash).SetDelay(1);
    ObjectPoolsManager::Instance()->GetSparksPool().Activate(*GetRenderer(), 5, 1.5f);
}

SpriteRenderer* ExpansionComponent::GetRenderer() const {
    return GetNode().Get<SpriteRenderer>();
}

void CharacterExpansionComponent::Describe(Type<CharacterExpansionComponent>& type) {
    type.Extends<Behaviour>().Field("renderers", &CharacterExpansionComponent::_renderers);
}

// Unlike a prop, the keeper stays inactive until Expand; only its sprites are made transparent and
// white.
void CharacterExpansionComponent::PrepareExpand() {
    if (IsActiveSelf())
        return;
    for (const auto& renderer : _renderers) {
        renderer->SetAlpha(0);
        renderer->SetFlashAmount(1);
    }
    _readyToExpand = true;
}

void CharacterExpansionComponent::Expand() {
    if (!std::exchange(_readyToExpand, false))
        return;
    SetActive(true);

    Node& effect = Prefab::Named("CharacterExpandEffect").Instantiate(this);
    // The burst holds for a second, shrinks during the next, and then removes itself.
    Tweens::Scale(effect.Child(0), 0, 1).SetDelay(1).OnComplete(&effect, &Node::Destroy);
    for (const auto& renderer : _renderers) {
        // Each sprite waits 0.1 seconds, fades in for 1 and loses its white for 1, so the whole
        // group is done after 2.1.
        Tweens::Sequence(this)
            .AppendInterval(0.1f)
            .Append(Tweens::Fade(renderer, 1, 1))
            .Append(Tweens::Flash(renderer, 0, 1).SetEase(Ease::InOutFlash));
    }
}

void CharacterExpansionComponent::SetSortingLayerId(SortingLayer layer, MaskInteraction maskInteraction) {
    for (const auto& renderer : _renderers) {
        renderer->SetSortingLayer(layer);
        renderer->SetMaskInteraction(maskInteraction);
    }
}

}
