#pragma once

#include "engine/render/Camera.h"
#include "framework/core/update/UpdateManager.h"

#include <optional>

namespace com::Ostavel {

/// Zooms the camera on its node when two fingers pinch. Zoom values are orthographic sizes, so more is further out.
class ZoomCamera : public Behaviour, public ILateUpdatable {
public:
    static void Describe(Type<ZoomCamera>& type);

    void Initialize();

    float MinZoom() const { return _minZoom; }
    float MaxZoom() const { return _maxZoom; }
    void SetZoom(float value);
    void Zoom(float change) { SetZoom(_camera->OrthographicSize() + change); }
    void AutoZoom(float value);

    // The lock stops pinching, but no automatic zoom.
    bool ZoomLocked() const { return _zoomLocked; }
    void SetZoomLocked(bool locked) { _zoomLocked = locked; }
    void LockZoomThisFrame();

    void OnLateUpdate() override;

    /// Carries the smallest size divided by the present one.
    Event<float> OnZoomChange;

private:
    struct AutomaticZoom {
        float start;
        float destination;
        double startTime;
    };

    void OnCreate() override { Initialize(); }
    void ContinueAutoZoom();

    float _autoZoomDuration = 0.3f;
    float _pinchToZoomFactor = 0.01f;
    float _minZoom = 4;
    float _maxZoom = 10;

    Handle<Camera> _camera;
    bool _zoomLocked = false;
    bool _unlockZoomNextFrame = false;
    std::optional<AutomaticZoom> _autoZoom;
};

}
