#pragma once

#include "Player.h"
#include "Script.h"

namespace com::Ostavel::Drive {

/// Throws when the command is unknown or has the wrong number of arguments.
void Check(const Command& command);
/// Has the player carry out a checked command.
void Perform(const Command& command, Player& player);
/// One line for each command, for the program's help.
std::string CommandHelp();

}
