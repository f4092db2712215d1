#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"
#include "engine/window/Surface.h"

namespace com::Ostavel {

/// Takes pictures of the game without a window. The graphics context is made when the first picture is asked for.
class Offscreen {
public:
    Offscreen(int width, int height) : _width(width), _height(height) {}

    // Each draws the scene as it stands, and throws when it cannot.
    Picture TakePicture();
    void SavePicture(const std::filesystem::path& file) { TakePicture().SavePng(file); }

    /// For drawing lists of one's own, and for its figures.
    Gpu& GetGpu();

private:
    int _width;
    int _height;
    Painter _painter;
    std::optional<Surface> _surface;
    std::optional<Gpu> _gpu;
};

}
