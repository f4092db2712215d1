#pragma once

#include "engine/render/Particles.h"
#include "engine/ui/Graphic.h"

namespace com::Ostavel {

/// Particles inside a canvas: drawn in their place among its graphics, and faded and clipped with them.
/// Deactivating it removes them, and activating it plays it unless `autoPlay` is off.
class UiParticles : public Graphic, public Particles {
public:
    UiParticles() : Particles(1) {}
    static void Describe(Type<UiParticles>& type);

    float PreferredWidth() override { return {}; }
    float PreferredHeight() override { return {}; }
    Rect DrawnRect() const override { return Extent(); }
    void Draw(Painter& painter, Color color) override { DrawParticles(painter, GetNode().World(), color); }

protected:
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }
    void Update() override;
};

}
