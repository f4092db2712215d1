/*
 * Drives glints through a loop of sleeping and pulsing. Sleep schedules Animate, Animate starts a
 * sequence that the derived class fills in Pulse, and the end of the sequence calls Rest, which
 * sleeps again. Spark leaves the loop in Rest when a stop is pending, while UiSpark cuts off sleep
 * and pulse at once.
 */
#include "game/shell/effects/Spark.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace com::Ostavel::Mirefold {

void Twinkle::Describe(Type<Twinkle>& type) {
    type.Extends<Behaviour>()
        .Field("minScale", &Twinkle::_minScale)
        .Field("maxScale", &Twinkle::_maxScale)
        .Field("rotation", &Twinkle::_rotation)
        .Field("minSleepDuration", &Twinkle::_minSleepDuration)
        .Field("maxSleepDuration", &Twinkle::_maxSleepDuration);
}

void Twinkle::Begin() {
    constexpr float chanceToStartAwake = 0.1f;
    // About one glint in ten pulses at once and the others sleep first, so glints started together
    // don't all flash together.
    Random::Value() < chanceToStartAwake ? Animate() : Sleep();
}

void Twinkle::AddPulse(const Sequence& sequence, float angle, Node& glint, Node& turned, const Tween& fadeIn) {
    glint.SetScale(0);
    glint.SetRotation(angle);
    glint.SetActive(true);
    // Two yoyo loops of 0.15 s make the glint swell and shrink in 0.3 s. The turn has no loops, so
    // it is over when the glint is largest.
    sequence.Append(Tweens::RotateBeyond360(turned, angle + _rotation, PulseTime))
        .Join(Tweens::Scale(glint, Random::Range(_minScale, _maxScale), PulseTime).SetLoops(2, LoopType::Yoyo))
        .Join(fadeIn.SetLoops(2, LoopType::Yoyo))
        .OnComplete(this, [this, &glint] {
            glint.SetActive(false);
            Rest();
        });
}

void Twinkle::Sleep() {
    _sleepCoroutine = Routines::After(this, Random::Range(_minSleepDuration, _maxSleepDuration), [this] { Animate(); });
}

void Twinkle::Animate() {
    _sequenceTweener = Tweens::Sequence(this);
    Pulse(_sequenceTweener, Random::Range(0.0f, 360.0f));
}

void Spark::Describe(Type<Spark>& type) {
    type.Extends<Twinkle>().Field("renderer", &Spark::_renderer);
}

void Spark::Play(SpriteRenderer& parentRenderer) {
    _parentRenderer = &parentRenderer;
    Begin();
}

void Spark::Stop(Callback onComplete) {
    _sleepCoroutine.Kill();
    _onComplete = std::move(onComplete);
    // With the sleep killed and no pulse running, nothing else would call Rest. If a pulse is
    // active, its own completion does so.
    if (!_sequenceTweener.IsActive())
        Rest();
}

void Spark::Pulse(const Sequence& sequence, float angle) {
    const auto [min, max] = _parentRenderer->Bounds();
    GetNode().SetPosition({Random::Range(min.x, max.x), Random::Range(min.y, max.y)});
    _renderer->SetColor(Color::White().WithAlpha(0));
    AddPulse(sequence, angle, _renderer->GetNode(), _renderer->GetNode(), Tweens::Fade(_renderer, 1, PulseTime));
}

void Spark::Rest() {
    if (_onComplete)
        std::exchange(_onComplete, nullptr)();
    else
        Twinkle::Rest();
}

void SparksPool::Activate(SpriteRenderer& parentRenderer, int quantity, float duration) {
    for (int i = 0; i < quantity; ++i) {
        const Handle<Spark> spark = PickFromPoolAndSetInWorld(parentRenderer);
        spark->Play(parentRenderer);
        const auto takeBack = WhileAlive(this, [this, spark] { ReturnToPool(spark); });
        Routines::After(spark, duration, [spark, takeBack] { spark->Stop(takeBack); });
    }
}

void UiSpark::Describe(Type<UiSpark>& type) {
    type.Extends<Twinkle>().Field("image", &UiSpark::_image);
}

void UiSpark::Play() {
    // Ends any loop already running, so that a second Play doesn't leave two going.
    Stop();
    Begin();
}

void UiSpark::Stop() {
    _sequenceTweener.Kill();
    _sleepCoroutine.Kill();
    _image->SetActive(false);
}

void UiSpark::Pulse(const Sequence& sequence, float angle) {
    _image->SetAlpha(0);
    // Only the image swells, but the turn is applied to the spark's own node.
    AddPulse(sequence, angle, _image->GetNode(), GetNode(), Tweens::Fade(_image, 1, PulseTime));
}

}
