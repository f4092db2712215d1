#pragma once

#include "engine/scene/Behaviour.h"

namespace com::Ostavel {

/// The letterboxed area that the game is shown in. Screen points count from its bottom left, whatever the window's
/// size.
inline constexpr Vector2 ScreenSize{1080, 1920};

/// An upright orthographic view of the world, centred on its node.
class Camera : public Behaviour {
public:
    static void Describe(Type<Camera>& type);

    /// The camera that the screen shows: the enabled one of greatest `depth`, the newest among equals. May be null.
    static Camera* Main();
    /// What the main camera sees; without one, what a default camera at the origin would.
    static Rect MainView();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// The part of the world that is in view.
    Rect View() const;

    Vector2 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector2 world) const;

    /// What shows where nothing is drawn.
    Color Background() const { return _background; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float DefaultSize = 2.4f;

    float _orthographicSize = DefaultSize;
    int _depth = 0;
    Color _background = Color::Black();
};

} // namespace com::Ostavel
