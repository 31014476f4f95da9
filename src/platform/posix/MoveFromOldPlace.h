#pragma once
#include <filesystem>

#include "engine/Log.h"

namespace platform {

// Moves a file that an earlier version of the game kept at `from` to its
// place now, `to`, making the folder. Nothing happens when there is nothing
// at `from`, or when `to` exists already: what is there now is newer than
// what was left behind, and the old file stays where it is for a person to
// look at. Says in the log what it moved, or why it could not.
void MoveFromOldPlace(const std::filesystem::path& from, const std::filesystem::path& to, engine::Log& log);

}  // namespace platform
