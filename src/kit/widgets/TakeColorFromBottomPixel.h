#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace com::Ostavel {

/// Gives a graphic the colour of a picture's bottom left pixel, so that it can continue the picture downwards.
class TakeColorFromBottomPixel : public Behaviour {
public:
    static void Describe(Type<TakeColorFromBottomPixel>& type) {
        type.Extends<Behaviour>()
            .Field("targetGraphic", &TakeColorFromBottomPixel::_targetGraphic)
            .Field("sampleImage", &TakeColorFromBottomPixel::_sampleImage)
            .Action("SetColor", &TakeColorFromBottomPixel::SetColor);
    }

    void SetColor() {
        if (const Sprite* sprite = _sampleImage->GetSprite()) {
            const Picture picture = sprite->ReadPixels();
            _targetGraphic->SetColor(picture.At(0, picture.height - 1));
        }
    }

private:
    Handle<Graphic> _targetGraphic;
    Handle<Image> _sampleImage;
};

}
