#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Image;
}

namespace com::Ostavel::Mirefold {

/// A bolt that shoots up whenever it is activated, and then puts itself away.
class Lightning : public Behaviour {
public:
    static void Describe(Type<Lightning>& type);

    void Animate();

private:
    void OnEnable() override { Animate(); }
    void OnDisable() override { _tween.Kill(); }

    Handle<Image> _ligthning;
    float _translate = 120;

    Tween _tween;
};

/// The boost's flask, which hops and gives off lightning while a boost runs.
class TemporaryBoostVideoRewardedPicture : public Behaviour {
public:
    static void Describe(Type<TemporaryBoostVideoRewardedPicture>& type);

    void PlayAnimation();
    void StopAnimation();
    void ShowLightnings();

private:
    void OnDisable() override { StopAnimation(); }
    Routine Strike();

    Handle<Node> _mainPicture;
    std::vector<Handle<Lightning>> _lightnings;

    Tween _loop;
    RoutineHandle _striking;
};

}
