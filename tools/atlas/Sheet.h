#pragma once

#include "engine/render/AtlasEntry.h"

#include <filesystem>
#include <vector>

namespace com::Ostavel::Atlas {

/// A sprite as its sheet describes it.
struct Cell {
    AtlasEntry entry;
    /// Of its top left corner in the sheet.
    float x = 0, y = 0;
    /// Pixels stored per unit.
    float scale = 1;
};

/// Reads the sprites of an SVG sheet: the `<svg>` children of its root. Errors name the file and line.
std::vector<Cell> ReadSheet(const std::filesystem::path& file);

} // namespace com::Ostavel::Atlas
