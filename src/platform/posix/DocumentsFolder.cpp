#include "platform/posix/DocumentsFolder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace platform {
namespace {

std::optional<std::filesystem::path> Variable(const DocumentsFolder::Environment& environment, const char* name) {
  // A relative folder is ignored, as the XDG rules ask of their variables.
  const char* value = environment(name);
  if (!value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
  return std::filesystem::path(value);
}

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// The line XDG_DOCUMENTS_DIR="$HOME/Documents" of user-dirs.dirs. The file
// is read, never run: only a quoted path, absolute or under "$HOME/", counts.
std::optional<std::filesystem::path> FromUserDirs(const std::filesystem::path& file,
                                                  const std::filesystem::path& home) {
  std::ifstream in(file);
  const std::string prefix = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(prefix) || line.size() < prefix.size() + 1 || line.back() != '"') continue;
    const std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    if (value.starts_with("$HOME/")) return home / value.substr(6);
    if (value.starts_with("/")) return std::filesystem::path(value);
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path DocumentsFolder::Find(const Environment& environment) {
  std::filesystem::path home = Variable(environment, "HOME").value_or("/");
  const std::filesystem::path config = Variable(environment, "XDG_CONFIG_HOME").value_or(home / ".config");
  if (const auto documents = FromUserDirs(config / "user-dirs.dirs", home); documents && IsFolder(*documents))
    return *documents;
  if (const auto documents = Variable(environment, "XDG_DOCUMENTS_DIR"); documents && IsFolder(*documents))
    return *documents;
  if (IsFolder(home / "Documents")) return home / "Documents";
  return home;
}

std::filesystem::path DocumentsFolder::Find() {
  return Find([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace platform
