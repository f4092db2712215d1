/*
 * Paints the scene into a letterbox on a hidden surface and reads back the whole surface.
 */
#include "engine/window/Offscreen.h"

#include "engine/render/PaintScene.h"
#include "engine/window/Letterbox.h"

namespace com::Ostavel {

Picture Offscreen::TakePicture() {
    const Letterbox box(_width, _height);
    PaintScene(_painter, box.width, box.height);
    GetGpu().Draw(_painter.List(), box.left, box.bottom);
    return GetGpu().Read(_width, _height);
}

Gpu& Offscreen::GetGpu() {
    if (!_gpu) {
        // The surface comes first, since it makes the context current.
        _surface.emplace(Surface::Kind::Offscreen, "", _width, _height);
        _gpu.emplace();
    }
    return *_gpu;
}

}
