#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasPart.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace com::Ostavel {

/// Draws the graphics on its node and below it, parents before children, at one place in the drawing order.
/// A canvas further down takes its own part of the tree to its own place, but stays faded and clipped from above.
/// A disabled canvas shows nothing and takes no touches.
class Canvas : public Renderer, public ICanvasPart {
public:
    enum class Mode {
        /// Nested where there is a canvas above it, otherwise Screen.
        Auto,
        /// The node is `ScreenSize` units large and covers the camera's view, wherever it is in the tree.
        Screen,
        /// The node stays where it is put. Its graphics may reach `WorldReach` beyond its rectangle.
        World,
    };
    static constexpr float WorldReach = 1.5f;

    static void Describe(Type<Canvas>& type);

    /// Puts every screen canvas over the camera's view. The engine does so before touches and before drawing;
    /// call it to read a UI node's world position just after moving the camera.
    static void FollowCamera();

    /// Appends the graphics that are at least partly in sight, transparent ones included, back to front.
    void Collect(std::vector<Appearance>& shown) const;

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

    Canvas();
    ~Canvas() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    void Shape(Appearance& appearance) override { appearance.startsCanvas = true; }
    bool CoversScreen() const;
    void CoverView(const Rect& view);

    Mode _mode = Mode::Auto;
    /// Whether a canvas lies above this one, as found when `_nestedAt` was the count of canvases' comings, goings and
    /// switchings; moving the node or one above it forgets it.
    mutable std::optional<bool> _nested;
    mutable std::uint64_t _nestedAt = 0;
};

}
