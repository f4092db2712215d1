#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Image;
class UiParticles;
}

namespace com::Ostavel::Mirefold {

/// How the thing being tapped answers a tap.
class EventTapEffect : public Behaviour {
public:
    static void Describe(Type<EventTapEffect>& type);

    /// The tap's position is in the world.
    virtual void Play(Vector2 position) = 0;

protected:
    /// Starts the flash over. `onEnd` is dropped when the next one cuts it short.
    void Flash(Image& flash, Callback onEnd);

private:
    Handle<UiParticles> _sparks;

    Tween _flashTweener;
};

/// The bag swings, and winces towards the side it was hit on.
class BoxingBagTapEffect : public EventTapEffect {
public:
    static void Describe(Type<BoxingBagTapEffect>& type);

    void Play(Vector2 position) override;

private:
    void ShowHitPose(bool hit);

    Handle<Node> _bag;
    Handle<Node> _tapBagContainer;
    Handle<Image> _tapBagEffect;
    /// Degrees.
    float _punchEffect = 0;

    Tween _bagPunchTweener;
};

/// The drum squashes and lights up.
class MagicalDrumTapEffect : public EventTapEffect {
public:
    static void Describe(Type<MagicalDrumTapEffect>& type);

    void Play(Vector2 position) override;

private:
    Handle<Node> _drum;
    Handle<Node> _tapDrumContainer;
    Handle<Image> _tapDrumEffect;

    Tween _drumTweener;
};

}
