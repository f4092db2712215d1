/*
 * Registers the drawable types with the content system, then loads the sprite atlases from the
 * "atlas" folder in the content's data folder.
 */
#include "engine/render/Drawing.h"

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace com::Ostavel {

void InstallDrawing() {
    Types::Register<Camera, LineRenderer, Material, ParticleSystem, SpriteMask, SpriteRenderer>();
    Sprite::LoadAtlases(Content::DataFolder() / "atlas");
}

}
