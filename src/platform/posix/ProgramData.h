#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Log.h"

namespace platform {

// Files shipped beside the program, such as an authored balance in
// data/balance.json next to the executable. Gives the text of `relative`
// (a path of the program's own, never one from outside) under the folder
// that holds the running executable; nothing when there is no such file,
// which is the usual case. A file that is there but cannot be read gets a
// log line. Every file that is read is named in the log.
std::optional<std::string> ReadBesideProgram(const std::filesystem::path& relative, engine::Log& log);

}  // namespace platform
