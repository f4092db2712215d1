/*
 * Draws outlines around chosen renderers in one pass. Each `GlobalOutline` adds itself to a
 * manager while enabled; the manager paints the silhouettes of their renderers into a separate
 * target, in a flat colour for each channel, and then lays that target down through the outline
 * material, which turns it into lines.
 */
#include "kit/outlines/GlobalOutline.h"

#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

namespace com::Ostavel {
namespace {

/// The outline material's shader tells the channels apart by these.
constexpr std::array<Color, 7> bufferColors{
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}};
/// By channel mode.
constexpr std::array channelCounts{1, 3, 7};

}

void GlobalOutlineManager::Describe(Type<GlobalOutlineManager>& type) {
    type.Extends<Renderer>()
        .Field("outlineThickness", &GlobalOutlineManager::_outlineThickness)
        .Field("channelMode", &GlobalOutlineManager::_channelMode)
        .Field("colors", &GlobalOutlineManager::_colors)
        .Field("alphaCutoff", &GlobalOutlineManager::_alphaCutoff);
}

// A channel outside the mode's range falls back to channel 0. In the mode with 3 channels, channel
// 2 is blue, and channel 3 is red like channel 0.
Color GlobalOutlineManager::BufferColor(int channel) const {
    return bufferColors[channel > 0 && channel < channelCounts.at(static_cast<size_t>(_channelMode)) ? channel : 0];
}

void GlobalOutlineManager::AddOutline(GlobalOutline& outline) {
    _outlines.emplace_back(&outline);
}

void GlobalOutlineManager::RemoveOutline(const GlobalOutline& outline) {
    std::erase(_outlines, &outline);
}

// Covers the whole main view, since the outlined renderers can be anywhere in it, and is empty
// when there is nothing to outline.
Rect GlobalOutlineManager::Bounds() const {
    return _outlines.empty() ? Rect() : Camera::MainView();
}

void GlobalOutlineManager::Draw(Painter& painter) {
    painter.BeginTarget();
    for (const auto& outline : _outlines) {
        Renderer* renderer = outline->GetRenderer();
        if (!renderer || !renderer->IsActiveAndEnabled())
            continue;
        // Each renderer draws in its own node's space, so the transform has to be set anew for
        // each of them.
        painter.SetTransform(renderer->GetNode().World());
        painter.BeginSilhouette(BufferColor(outline->ColorChannel()), _alphaCutoff);
        renderer->Draw(painter);
        painter.EndSilhouette();
    }
    painter.EndTarget(*_outlineShaderMaterial);
}

// Thickness and line colours go to the material once, here, so later changes to those fields do
// not reach it. The channel mode and the alpha cutoff are read at every Draw.
void GlobalOutlineManager::OnCreate() {
    _outlineShaderMaterial = &Resources::Get<Material>("OutlineMaterial");
    // The shader reads the target that far around each pixel, and lays nothing where it finds no shape.
    _outlineShaderMaterial->SetFloat("_LineThickness", _outlineThickness / 1000);
    _outlineShaderMaterial->SetReach(_outlineThickness / 1000);
    // Gives the shader all seven colours whatever content supplied: missing ones are filled with
    // the default colour and surplus ones dropped. The names run from `_LineColor1` to
    // `_LineColor7`, while channels count from 0.
    _colors.resize(bufferColors.size());
    for (int number = 1; const Color color : _colors)
        _outlineShaderMaterial->SetColor(fmt::format("_LineColor{}", number++), color);
}

void GlobalOutline::Describe(Type<GlobalOutline>& type) {
    type.Extends<Behaviour>()
        .Optional("manager", &GlobalOutline::_manager)
        .Field("colorChannel", &GlobalOutline::_colorChannel);
}

// Leaves the old manager before the new one is stored, or the outline would stay in the old list.
// If the component is not enabled yet, OnEnable registers it later.
void GlobalOutline::Setup(GlobalOutlineManager& manager) {
    OnDisable();
    _manager = &manager;
    if (IsActiveAndEnabled())
        OnEnable();
}

// Looks for a manager in the scenes when none was assigned. If there is none, nothing is
// registered, and the next enabling looks again.
void GlobalOutline::OnEnable() {
    if (!_manager)
        _manager = Scenes::Find<GlobalOutlineManager>();
    if (!_manager)
        return;
    _manager->AddOutline(*this);
    for (GlobalOutline* below : GetNode().GetAllInChildren<GlobalOutline>()) {
        // The search can return outlines on this very node, which must not be given this one as
        // their master.
        if (&below->GetNode() != &GetNode())
            below->SetMaster(*this);
    }
}

void GlobalOutline::OnDisable() {
    if (_manager)
        _manager->RemoveOutline(*this);
}

}
