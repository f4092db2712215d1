/*
 * Animates a bag of money through two calls: Show drops it in and Collect bursts it. A flag lets
 * the two take effect only in turn, so a second Show or a Collect without a bag does nothing.
 */
#include "game/scene/floor_effects/SoftCurrencyBag.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "kit/motion/CyclicBehaviour.h"

namespace com::Ostavel::Mirefold {

void SoftCurrencyBag::Describe(Type<SoftCurrencyBag>& type) {
    type.Extends<Behaviour>()
        .Field("cyclicScaler", &SoftCurrencyBag::_cyclicScaler)
        .Field("particles", &SoftCurrencyBag::_particles)
        .Action("Show", &SoftCurrencyBag::Show)
        .Action("Collect", &SoftCurrencyBag::Collect);
}

void SoftCurrencyBag::Show() {
    if (std::exchange(_isVisible, true))
        return;
    // A quick shop has its next bag ready before the last has finished landing or bursting.
    _arrival.Kill();
    // A burst still waiting would deactivate the node under the new bag.
    _burst.Kill();

    GetNode().SetScale(0);
    GetNode().SetLocalPosition({-0.45f, -0.25f});
    GetNode().SetLocalZ(2);
    _cyclicScaler->SetActive(true);
    SetActive(true);
    // The arrival lasts 0.9 seconds: 0.35 for the jump, then 0.1, 0.15 and 0.3 to squash, stretch
    // and settle.
    _arrival = Tweens::Sequence(this)
                   .Append(Tweens::Scale(this, 1, 0.35f))
                   .Join(Tweens::LocalJump(this, {0.15f, -0.45f}, 0.35f, 1, 0.35f).SetEase(Ease::InSine))
                   .Append(Tweens::Scale(this, {1.4f, 0.2f}, 0.1f).SetEase(Ease::InOutSine))
                   .Append(Tweens::Scale(this, {0.9f, 1.2f}, 0.15f).SetEase(Ease::InOutSine))
                   .Append(Tweens::Scale(this, 1, 0.3f).SetEase(Ease::InSine))
                   .OnComplete(this, [this] {
                       // Collect leaves the arrival running, so a bag taken within that time must
                       // not start its cycle afterwards.
                       if (_isVisible)
                           _cyclicScaler->Play();
                   });
}

void SoftCurrencyBag::Collect(double) {
    if (!std::exchange(_isVisible, false))
        return;
    _cyclicScaler->Stop();
    _cyclicScaler->SetActive(false);
    _particles->Play();
    // The node stays active until the particles have had their full duration.
    _burst = Routines::After(this, _particles->Duration(), [this] {
        _particles->Stop();
        SetActive(false);
    });
}

}
