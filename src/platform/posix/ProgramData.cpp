/*
 * Finds the running executable through /proc/self/exe and reads a file from its folder whole, as
 * bytes.
 */
#include "platform/posix/ProgramData.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

std::optional<std::string> ReadBesideProgram(const std::filesystem::path& relative, engine::Log& log) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without the program's own path there is no folder to look in, so this ends like a missing
  // file, with no log line.
  if (error) return std::nullopt;
  const std::filesystem::path path = program.parent_path() / relative;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // A failed open sets the fail bit without the end-of-file bit.
  if (!file && !file.eof()) {
    log.Error("The file " + path.string() + " cannot be read; it is left out");
    return std::nullopt;
  }
  log.Info("Read " + path.string());
  return text;
}

}  // namespace platform
