#pragma once

#include <stdexcept>

namespace com::Ostavel::Mirefold::GameFiles {

/// Throws, saying that the game must be installed again, when a part of its own files (the folder that
/// Content::DataFolder names: the content, atlases, fonts and sounds) is missing or cannot be read. What the files
/// hold is found wrong only as they are read.
void Check();

/// The error that one of the game's own files gave as it was read, said as a player can act on it.
std::runtime_error Damaged(const std::exception& error);

}
