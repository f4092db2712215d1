#pragma once

#include "engine/ui/Layout.h"

#include <optional>

namespace com::Ostavel {

class Camera;

/// Sizes a canvas in the world to the camera's view, less some padding in world units.
class FitWorldCanvasToScreen : public Behaviour {
public:
    static void Describe(Type<FitWorldCanvasToScreen>& type);

    void Fit(const Camera& camera);
    void FitAndDestroy(const Camera& camera);

private:
    bool _fitWidth = true;
    float _paddingLeft = 0;
    float _paddingRight = 0;
    bool _fitHeight = true;
    float _paddingTop = 0;
    float _paddingBotton = 0;
};

/// Fills what lies above and below the safe area with two bars. On a screen without insets it destroys its root
/// object, so it needs one of its own.
class Notch : public SafeAreaFitter {
public:
    static void Describe(Type<Notch>& type);

private:
    void OnCreate() override;

    Handle<Node> _topNotch;
    Handle<Node> _bottomNotch;
};

/// Destroys its node when the screen's width over its height lies outside a range.
class AspectRatioDestroyer : public Behaviour {
public:
    static void Describe(Type<AspectRatioDestroyer>& type);

private:
    void Start() override;

    std::optional<float> _minAspectRatio;
    std::optional<float> _maxAspectRatio;
};

}
