/*
 * Draws an outline into a grid of bytes that tell how far each pixel's centre is from the nearest
 * edge, and on which side. One pass over the edges gathers the smallest squared distances and the
 * winding steps. A second pass over the pixels sums the steps along each row and joins both into a
 * byte. The spread must be above 0, as distances are divided by it.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace com::Ostavel {
namespace {

int ClampedPixel(float position, int size) {
    // The first pixel whose centre is at or past the position: 2.5 gives 2, and 2.6 gives 3. The
    // result may equal size, so it also serves as the end of a range.
    return std::clamp(static_cast<int>(std::ceil(position - 0.5f)), 0, size);
}

}

std::vector<std::uint8_t> MeasureDistanceField(std::span<const OutlineEdge> edges, int width, int height,
                                               float spread) {
    const auto count = static_cast<std::size_t>(width * height);
    // Starting at the limit caps every distance at the spread, so pixels that no edge comes near
    // need no visit.
    std::vector<float> squaredDistances(count, spread * spread);
    // Each edge changes the winding number of the pixels to its right; a running sum along the row gives the number.
    std::vector<int> windingSteps(count, 0);

    for (const auto& [from, to] : edges) {
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        // An edge without length would divide by zero below.
        if (dx == 0 && dy == 0)
            continue;
        const float inverseLength = 1 / (dx * dx + dy * dy);
        const auto [left, right] = std::minmax(from.x, to.x);
        const auto [bottom, top] = std::minmax(from.y, to.y);
        const int firstColumn = ClampedPixel(left - spread, width);
        const int endColumn = ClampedPixel(right + spread, width);

        for (int y = ClampedPixel(bottom - spread, height); y < ClampedPixel(top + spread, height); ++y) {
            const float centreY = static_cast<float>(y) + 0.5f;
            const float py = centreY - from.y;
            float* row = squaredDistances.data() + y * width;
            for (int x = firstColumn; x < endColumn; ++x) {
                const float px = static_cast<float>(x) + 0.5f - from.x;
                // Clamped so that the nearest point stays on the edge and not on its extension.
                const float along = std::clamp((px * dx + py * dy) * inverseLength, 0.f, 1.f);
                const float awayX = px - along * dx;
                const float awayY = py - along * dy;
                row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
            }
            // Including only the lower end counts a corner shared by two rising edges once. It
            // also shuts out level edges, for which dy is 0. A crossing left of the grid lands in
            // column 0 and counts for the whole row; one past the right side affects no pixel.
            if (bottom <= centreY && centreY < top) {
                if (const int x = ClampedPixel(from.x + py / dy * dx, width); x < width)
                    windingSteps[static_cast<std::size_t>(y * width + x)] += dy > 0 ? 1 : -1;
            }
        }
    }

    std::vector<std::uint8_t> field(count);
    int winding = 0;
    for (std::size_t i = 0; i < count; ++i) {
        winding = (i % static_cast<std::size_t>(width) == 0 ? 0 : winding) + windingSteps[i];
        const float distance = std::sqrt(squaredDistances[i]) / spread;
        // Pixels on the outline give 128, those a full spread inside 255 and those as far outside
        // 0; half a spread inside gives 191. Any winding number but 0 counts as inside, so
        // overlapping shapes of the same direction merge.
        field[i] = static_cast<std::uint8_t>(std::lround(127.5f + 127.5f * (winding != 0 ? distance : -distance)));
    }
    return field;
}

}
