#pragma once

#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"

namespace com::Ostavel {

/// Particles in the world. Deactivating it removes them, and activating it plays it unless `autoPlay` is off.
class ParticleSystem : public Renderer, public Particles {
public:
    ParticleSystem() : Particles(1 / UnitsPerWorldUnit) {}
    static void Describe(Type<ParticleSystem>& type);

    Rect Bounds() const override { return GetNode().World().Bounds(Extent()); }
    void Draw(Painter& painter) override { DrawParticles(painter, GetNode().World(), Color::White()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}
