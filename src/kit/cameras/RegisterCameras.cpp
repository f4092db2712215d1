/*
 * Registers the concrete cameras and their helpers. `DraggableCamera` is abstract and is left out;
 * its fields reach content through the subclasses.
 */
#include "kit/cameras/RegisterCameras.h"

#include "engine/content/Type.h"
#include "kit/cameras/DisableOnOutOfCamera.h"
#include "kit/cameras/HorizontalDraggableCamera.h"
#include "kit/cameras/ParallaxManager.h"
#include "kit/cameras/ZoomCamera.h"

namespace com::Ostavel {

void RegisterCameras() {
    Types::Register<DisableOnOutOfCamera, HorizontalDraggableCamera, ParallaxManager, VerticalDraggableCamera,
                    ZoomCamera>();
}

}
