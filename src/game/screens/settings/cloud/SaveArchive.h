#pragma once

#include "game/state/Framework.h"
#include "platform/files/Files.h"

namespace com::Ostavel::HalcyraFramework {
class ModulesManager;
}

/// The saved game as the cloud holds it: one ZIP archive of the data folder's save files.
namespace com::Ostavel::Mirefold::SaveArchive {

/// Also leaves the archive in the data folder, as "savedata.zip". Throws on any failure.
Bytes Pack();

/// Puts the archive's files in place of the game's and leaves saving locked, so the game must now restart. Throws,
/// with nothing changed, unless the archive holds save files only, all of them whole.
void Restore(std::string_view archive, ModulesManager& modules);

}
