#pragma once

#include <filesystem>

/// The journal of a change of several files (`Files::ReplaceAll`), and its recovery.
namespace com::Ostavel::FileLayer {

/// Finishes the change that a whole journal in the data folder vouches for, when `file` lies below that folder, so
/// that a write of one of its files cannot clear what the journal vouches for. Only a stat when no journal is there.
void FinishDecidedChange(const std::filesystem::path& file);

}
