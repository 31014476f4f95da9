#include "platform/posix/ProgramData.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

std::optional<std::filesystem::path> FindProgramData(const std::filesystem::path& relative) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  for (const std::filesystem::path& folder :
       {program.parent_path() / "data", program.parent_path() / DESKWORK_DATA_FROM_PROGRAM}) {
    const std::filesystem::path path = (folder / relative).lexically_normal();
    if (std::filesystem::exists(path, error)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> ReadProgramData(const std::filesystem::path& relative, engine::Log& log) {
  const std::optional<std::filesystem::path> path = FindProgramData(relative);
  if (!path) return std::nullopt;
  std::ifstream file(*path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (!file && !file.eof()) {
    log.Error("The file " + path->string() + " cannot be read; it is left out");
    return std::nullopt;
  }
  log.Info("Read " + path->string());
  return text;
}

}  // namespace platform
