#pragma once

#include "engine/render/Camera.h"

namespace com::Ostavel {

/// The largest area of the screen's shape that fits in the middle of a surface, in that surface's pixels.
struct Letterbox {
    Letterbox(int surfaceWidth, int surfaceHeight) {
        const float scale = std::min(surfaceWidth / ScreenSize.x, surfaceHeight / ScreenSize.y);
        const auto fit = [scale](int room, float size) {
            return std::max(1, room - 2 * Saturate<int>(std::round((room - size * scale) / 2)));
        };
        width = fit(surfaceWidth, ScreenSize.x);
        height = fit(surfaceHeight, ScreenSize.y);
        left = (surfaceWidth - width) / 2;
        bottom = (surfaceHeight - height) / 2;
    }

    /// From a point of the surface, counted from its top left, to a screen point. The bars lie outside the screen.
    Vector2 ToScreen(Vector2 point) const {
        return Vector2{(point.x - left) / width, 1 - (point.y - bottom) / height} * ScreenSize;
    }

    int left;
    int bottom;
    int width;
    int height;
};

}
