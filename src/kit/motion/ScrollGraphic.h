#pragma once

#include "framework/core/update/UpdateManager.h"

namespace com::Ostavel {

class Image;

/// Slides the tiled image on its node for ever.
class ScrollGraphic : public Behaviour, public IUpdatable {
public:
    static void Describe(Type<ScrollGraphic>& type);

    void OnUpdate() override;

private:
    void OnCreate() override;

    /// In tiles a second.
    Vector2 _velocity;

    Handle<Image> _image;
};

}
