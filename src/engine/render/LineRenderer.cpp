/*
 * Draws a line as one stroke for each pair of neighbouring points; both strokes at a shared point
 * take the same edge from EdgeAt, so their sides meet without a gap.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/Type.h"
#include "engine/render/Painter.h"

namespace com::Ostavel {
namespace {

/// The longest a corner's point may grow, in half widths.
constexpr float longestMitre = 2;

Vector2 Unit(Vector2 direction) {
    const float length = direction.Length();
    return length > 0 ? direction / length : Vector2();
}

}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("points", &LineRenderer::_points)
        .Field("width", &LineRenderer::_width)
        .Field("color", &LineRenderer::_color);
}

Rect LineRenderer::Bounds() const {
    const auto around = [&](Vector2 point) { return Rect::Around(point, Vector2{_width, _width} * longestMitre); };
    Rect bounds = _points.empty() ? Rect() : around(_points.front());
    for (const Vector2 point : _points)
        bounds = bounds.Union(around(point));
    return GetNode().World().Bounds(bounds);
}

void LineRenderer::Draw(Painter& painter) {
    for (std::size_t i = 1; i < _points.size(); ++i)
        painter.DrawStroke(_points[i - 1], EdgeAt(i - 1), _points[i], EdgeAt(i), _color);
}

Vector2 LineRenderer::EdgeAt(std::size_t index) const {
    // A missing neighbour, or one at the same place, gives zero here, so the direction comes from
    // the other side alone and the point counts as an end.
    const Vector2 in = index > 0 ? Unit(_points[index] - _points[index - 1]) : Vector2();
    const Vector2 out = index + 1 < _points.size() ? Unit(_points[index + 1] - _points[index]) : Vector2();
    const Vector2 along = Unit(in + out);
    const bool isCorner = in != Vector2() && out != Vector2();
    // Half the length of the sum is the cosine of half the turn: a right angle gives 0.707 and an
    // edge of 1.41 half widths, and from a turn of 120 degrees on the edge stays at 2.
    const float mitre = isCorner ? 1 / std::max((in + out).Length() / 2, 1 / longestMitre) : 1;
    return Vector2{-along.y, along.x} * (_width / 2 * mitre);
}

}
