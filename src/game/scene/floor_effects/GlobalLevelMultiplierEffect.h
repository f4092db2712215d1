#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Image;
}

namespace com::Ostavel::Mirefold {

/// An arrow that shoots up the screen whenever all shops have passed a milestone.
class GlobalLevelMultiplierEffect : public Behaviour {
public:
    static void Describe(Type<GlobalLevelMultiplierEffect>& type);

private:
    void Start() override;
    void Fly();

    GeneratorsModule* _generatorsModule = nullptr;
    Handle<Image> _arrowImage;
};

}
