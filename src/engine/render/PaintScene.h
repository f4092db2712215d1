#pragma once

namespace com::Ostavel {

class Painter;

/// Fills the painter's list with what the main camera sees, for a screen of `width` by `height` pixels.
void PaintScene(Painter& painter, int width, int height);

}
