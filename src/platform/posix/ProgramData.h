#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Log.h"

namespace platform {

// The program's own data files (the window icon, an authored balance),
// named by a path of the program's own, never one from outside. A program
// run from the build tree finds them in data/ beside its executable; an
// installed one in share/deskwork/ of the prefix it is installed under
// (found from the executable's own place, so any prefix works). Gives the
// first of those that exists; nothing when neither does.
std::optional<std::filesystem::path> FindProgramData(const std::filesystem::path& relative);

// The text of FindProgramData's file; nothing when there is none, which for
// an optional file is the usual case. A file that is there but cannot be
// read gets a log line. Every file that is read is named in the log.
std::optional<std::string> ReadProgramData(const std::filesystem::path& relative, engine::Log& log);

}  // namespace platform
