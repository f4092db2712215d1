#pragma once

#include <stdexcept>

namespace com::Ostavel::Mirefold::GameFiles {

/// Throws, saying that the game must be installed again, when a part of its own files (the folder that
/// Content::DataFolder names: the content, atlases, fonts and sounds) is missing or cannot be read, or a file is not
/// of the size that the build or the install listed in `files.list` beside them. It names the first such file. What a
/// file of the right size holds is found wrong only as it is read.
void Check();

/// The error that one of the game's own files gave as it was read, said as a player can act on it.
std::runtime_error Damaged(const std::exception& error);

}
