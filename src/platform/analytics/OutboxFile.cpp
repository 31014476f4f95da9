#include "platform/analytics/OutboxFile.h"

#include <fstream>
#include <system_error>

namespace platform {
namespace {

void MakeFolder(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path().empty() ? "." : path.parent_path(), error);
}

}  // namespace

void OutboxFile::Load(const std::function<void(std::string)>& take) {
  std::ifstream file(_path);
  if (!file) return;  // none yet
  std::string line;
  while (std::getline(file, line))
    if (!line.empty()) take(std::move(line));
}

bool OutboxFile::Append(const std::string& line) {
  MakeFolder(_path);
  std::ofstream file(_path, std::ios::app | std::ios::binary);
  file << line << '\n';
  file.flush();
  return static_cast<bool>(file);
}

bool OutboxFile::Rewrite(const std::deque<std::string>& lines) {
  MakeFolder(_path);
  std::filesystem::path temporary = _path;
  temporary += ".tmp";
  std::error_code error;
  {
    std::ofstream file(temporary, std::ios::trunc | std::ios::binary);
    for (const std::string& line : lines) file << line << '\n';
    file.flush();
    if (!file) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, _path, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace platform
