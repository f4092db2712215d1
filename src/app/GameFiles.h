#pragma once

#include <stdexcept>
#include <string>

namespace com::Ostavel::Mirefold::GameFiles {

/// Throws, saying that the game must be installed again, when a part of its own files (the folder that
/// Content::DataFolder names: the content, atlases, fonts and sounds) is missing or cannot be read, or a file is not
/// of the size and the checksum that the build or the install listed in `files.list` beside them (see GameFileList).
/// It names the first such file. A file in the build folder's linked content/ is only looked for: what it holds is
/// found wrong, if at all, as it is read.
void Check();

/// The error that one of the game's own files gave as it was read, said as a player can act on it, readably and in at
/// most a few lines.
std::runtime_error Damaged(const std::exception& error);

/// A message for the player: it names files and may quote what was read, which a damaged file can fill with any byte.
/// Each byte that is not printable, or not part of well-formed UTF-8, is written out as \xNN.
std::string Readable(std::string_view message);

}
