/*
 * Drives three kinds of colour pulse from the settings that `ColorFlick` holds. The image pulse
 * hands its work to a tween, while the sprite and text pulses are added to the `UpdateManager` and
 * work out their colour from the game clock on every update.
 */
#include "kit/motion/ColorFlick.h"

#include "engine/content/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace com::Ostavel {

void ColorFlick::Describe(Type<ColorFlick>& type) {
    type.Extends<Behaviour>()
        .Field("startColor", &ColorFlick::_startColor)
        .Field("endColor", &ColorFlick::_endColor)
        .Field("duration", &ColorFlick::_duration);
}

void ImageColorFlick::Describe(Type<ImageColorFlick>& type) {
    type.Extends<ColorFlick>()
        .Field("ease", &ImageColorFlick::_ease)
        .Field("loopType", &ImageColorFlick::_loopType)
        .Field("loops", &ImageColorFlick::_loops)
        .Field("playOnEnable", &ImageColorFlick::_playOnEnable)
        .Action("Play", &ImageColorFlick::Play)
        .Action("Stop", &ImageColorFlick::Stop);
}

// The settings are read here, so a change made during a tween waits for the next start. Setting
// the start colour first matters after a Stop, which may have left the image halfway between the
// two.
void ImageColorFlick::Play() {
    if (_tweener.IsActive())
        return;
    const Handle<Graphic> image = GetNode().Get<Graphic>();
    image->SetColor(StartColor());
    _tweener = Tweens::Tint(image, EndColor(), Duration()).SetEase(_ease).SetLoops(_loops, _loopType);
}

void ImageColorFlick::OnEnable() {
    if (_playOnEnable)
        Play();
}

void SpriteColorFlick::Describe(Type<SpriteColorFlick>& type) {
    type.Extends<ColorFlick>()
        .Field("delay", &SpriteColorFlick::_delay)
        .Field("sleepColor", &SpriteColorFlick::_sleepColor)
        .Field("inverseLoop", &SpriteColorFlick::_inverseLoop)
        .Field("curve", &SpriteColorFlick::_curve);
}

// `_startTime` lies in the future while the sprite sleeps, which makes `elapsed` negative and
// leaves the sleep colour alone. With a duration of 2 and a delay of 1, a Sleep at time 10 starts
// the flick at 11; the first update after 13 sleeps again.
void SpriteColorFlick::OnUpdate() {
    if (_inverseLoop && Time::Game() > _startTime + Duration())
        Sleep();
    const double elapsed = Time::Game() - _startTime;
    if (elapsed < 0)
        return;
    _image->SetColor(Blend(_inverseLoop ? EasingCurves::Evaluate(_curve, elapsed, 0, 1, 2 * Duration())
                                        : EasingCurves::Evaluate(_curve, elapsed, 0.5, 0.5, Duration())));
}

// The renderer is fetched before the duration is tested because OnDisable uses it even when no
// updates were asked for.
void SpriteColorFlick::OnEnable() {
    _image = GetNode().Get<SpriteRenderer>();
    if (Duration() <= 0)
        return;
    Sleep();
    UpdateManager::Instance()->Add(this);
}

void SpriteColorFlick::OnDisable() {
    UpdateManager::Remove(this);
    _image->SetColor(StartColor());
}

void SpriteColorFlick::Sleep() {
    _startTime = Time::Game() + _delay;
    _image->SetColor(_sleepColor);
}

// The phase comes from the clock itself and not from a start time, so texts of equal duration
// pulse together. The share swings around 0.5: with a duration of 1 it is 0.5 at time 0, 1 at time
// 1 and 0 at time 3.
void TextColorFlick::OnUpdate() {
    _text->SetColor(Blend(EasingCurves::SineEaseOut(Time::Game(), 0.5, 0.5, Duration())));
}

void TextColorFlick::Start() {
    _text = GetNode().Get<Graphic>();
    UpdateManager::Instance()->Add(this);
}

}
