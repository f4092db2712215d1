#pragma once

#include "engine/render/Renderer.h"

namespace com::Ostavel {

class GlobalOutline;
class Material;

/// Draws a coloured line around every renderer that has an enabled GlobalOutline, at its own place in the drawing
/// order. They are painted once more off screen, each flat in its channel's colour, and a full-screen pass traces the
/// edges. Shapes that touch share one line, and with nothing to outline it costs nothing.
class GlobalOutlineManager : public Renderer {
public:
    enum class EChannelMode { OneChannel, ThreeChannels, SevenChannels };

    static void Describe(Type<GlobalOutlineManager>& type);

    EChannelMode ChannelMode() const { return _channelMode; }
    /// The flat colour that stands for a channel; channel 0's for one that the mode does not have.
    Color BufferColor(int channel) const;

    void AddOutline(GlobalOutline& outline);
    void RemoveOutline(const GlobalOutline& outline);

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

private:
    void OnCreate() override;

    /// In thousandths of the screen's height.
    float _outlineThickness = 0;
    EChannelMode _channelMode = EChannelMode::OneChannel;
    /// Of the lines, by channel. Those left out are white.
    std::vector<Color> _colors;
    float _alphaCutoff = 0.5f;

    Material* _outlineShaderMaterial = nullptr;
    std::vector<Handle<GlobalOutline>> _outlines;
};

/// Has the renderer on its node outlined while it is enabled. The outlines below it take over its channel.
class GlobalOutline : public Behaviour {
public:
    static void Describe(Type<GlobalOutline>& type);

    /// For another manager than the scene's.
    void Setup(GlobalOutlineManager& manager);
    void SetMaster(GlobalOutline& master) { _master = &master; }

    int ColorChannel() const { return _master ? _master->ColorChannel() : _colorChannel; }
    Renderer* GetRenderer() const { return GetNode().Get<Renderer>(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<GlobalOutlineManager> _manager;
    int _colorChannel = 0;

    Handle<GlobalOutline> _master;
};

}
