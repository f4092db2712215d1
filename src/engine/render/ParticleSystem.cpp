/*
 * Ties the particles to a node's life: enabling or disabling updates the renderer list first, then
 * starts or removes the particles, and each update advances them by the frame's time.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

namespace com::Ostavel {

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Extends<Renderer>();
    DescribeParticles(type);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    SetShown(true);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    SetShown(false);
}

void ParticleSystem::Update() {
    Advance(Time::Delta());
}

}
