#pragma once

namespace com::Ostavel {

/// Registers the cameras, renderers and materials, and makes a resource of every sprite that the build made.
void InstallDrawing();

}
