#pragma once

#include "Player.h"
#include "Script.h"

#include <filesystem>
#include <string>

namespace com::Ostavel::Drive {

/// Throws when the command is unknown or has the wrong number of arguments.
void Check(const Command& command);
/// Has the player carry out a checked command.
void Perform(const Command& command, Player& player);
/// Mends the disk that a `disk fail` broke, and prints what the fault reached. The end of a run does it too.
void MendDisk();
/// Writes wait for the disk while it fails, from inside or outside the game, so that syncs run; a simulated run
/// skips them otherwise.
void WaitForDiskWhileFailing();
/// Names the run's data folder to the outside fault library, when it is preloaded, and arms `plan` (which needs it)
/// and the plan of MIREFOLD_OUTSIDE. Writes wait for the disk while a plan is armed.
void PrepareOutside(const std::filesystem::path& folder, const std::string& plan);
/// Arms a plan of the outside fault library; throws when it is not preloaded or the plan is wrong.
void StrikeOutside(const std::string& plan);
/// Disarms the outside faults and prints what each reached. The end of a run does it too.
void ClearOutside();
/// One line for each command, for the program's help.
std::string CommandHelp();

}
