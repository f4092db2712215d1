#pragma once

#include "Player.h"
#include "Script.h"

namespace com::Ostavel::Drive {

/// Throws when the command is unknown or has the wrong number of arguments.
void Check(const Command& command);
/// Has the player carry out a checked command.
void Perform(const Command& command, Player& player);
/// Mends the disk that a `disk fail` broke, and prints what the fault reached. The end of a run does it too.
void MendDisk();
/// One line for each command, for the program's help.
std::string CommandHelp();

}
