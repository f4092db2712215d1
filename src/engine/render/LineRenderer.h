#pragma once

#include "engine/render/Renderer.h"

namespace com::Ostavel {

/// A line of even width and colour through a list of points, in its node's space.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    // Points. An index out of range throws.
    int PositionCount() const { return static_cast<int>(_points.size()); }
    Vector2 Position(int index) const { return _points.at(index); }
    void SetPosition(int index, Vector2 position) { _points.at(index) = position; }
    void SetPositions(std::vector<Vector2> positions) { _points = std::move(positions); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

private:
    /// From a point to the line's left edge there.
    Vector2 EdgeAt(std::size_t index) const;

    std::vector<Vector2> _points;
    float _width = 0.02f;
    Color _color;
};

}
