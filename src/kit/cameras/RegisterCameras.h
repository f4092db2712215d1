#pragma once

namespace com::Ostavel {

/// Makes the cameras and their helpers known to content.
void RegisterCameras();

}
