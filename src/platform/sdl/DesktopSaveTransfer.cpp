#include "platform/sdl/DesktopSaveTransfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "platform/common/SaveFileName.h"
#include "platform/posix/FileWrite.h"
#include "platform/sdl/Clipboard.h"

namespace platform {
namespace {

// Exports made within the same second get a number after the time.
constexpr int kMostNamesTried = 100;

}  // namespace

DesktopSaveTransfer::DesktopSaveTransfer(Clipboard& clipboard, std::filesystem::path folder, std::filesystem::path home,
                                         const engine::LocalClock& clock, engine::Log& log)
    : _clipboard(&clipboard), _folder(std::move(folder)), _home(std::move(home)), _clock(&clock), _log(&log) {}

std::filesystem::path DesktopSaveTransfer::Write(const std::string& document) const {
  const std::string name = SaveFileName(_clock->Now());
  const std::string stem = name.substr(0, name.size() - 5);
  for (int attempt = 1; attempt <= kMostNamesTried; ++attempt) {
    std::filesystem::path file = _folder / (attempt == 1 ? name : stem + "-" + std::to_string(attempt) + ".json");
    // A new file only: an earlier export, or anything a link points at, stays as it is.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0 && errno == EEXIST) continue;
    if (descriptor < 0) {
      _log->Error("The save can't be written to " + file.string() + ": " + std::strerror(errno));
      return {};
    }
    int error = WriteAtStart(descriptor, document);
    if (error == 0 && ::fsync(descriptor) != 0) error = errno;
    ::close(descriptor);
    if (error == 0) return file;
    _log->Error("The save can't be written to " + file.string() + ": " + std::strerror(error));
    ::unlink(file.c_str());
    return {};
  }
  _log->Error("The save can't be written to " + _folder.string() + ": every name for this second is taken");
  return {};
}

std::string DesktopSaveTransfer::Shown(const std::filesystem::path& file) const {
  const std::filesystem::path relative = file.lexically_relative(_home);
  if (!_home.empty() && !relative.empty() && !relative.string().starts_with(".."))
    return (std::filesystem::path("~") / relative).string();
  return file.string();
}

engine::SaveTransfer::Exported DesktopSaveTransfer::Export(const std::string& document) {
  const bool copied = _clipboard->SetText(document);
  const std::filesystem::path file = Write(document);
  // The file is the export that lasts: the desktop's clipboard is this
  // program's to serve and empties when the game quits.
  if (file.empty())
    return {copied, copied ? "Copied until you quit; no file could be written." : "The save could not be exported."};
  return {true, std::string(copied ? "Saved (and copied until you quit) as\n" : "Saved as\n") + Shown(file)};
}

void DesktopSaveTransfer::Import(Received received) { received(_clipboard->Text()); }

void DesktopSaveTransfer::Offer(const std::filesystem::path& file) {
  // Without blocking: a FIFO or a device dropped by mistake must not hold up the game.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat status {};
  std::string problem;
  if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
    problem = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    problem = "it is no regular file";
  } else if (status.st_size > kLargestSave) {
    problem = "it is far larger than any save (" + std::to_string(status.st_size) + " bytes)";
  }
  std::string text;
  if (problem.empty()) {
    char chunk[16384];
    ssize_t count = 0;
    while ((count = ::read(descriptor, chunk, sizeof chunk)) > 0 || (count < 0 && errno == EINTR)) {
      if (count > 0) text.append(chunk, static_cast<std::size_t>(count));
      if (text.size() > static_cast<std::size_t>(kLargestSave)) break;
    }
    if (count < 0) problem = std::strerror(errno);
    if (text.size() > static_cast<std::size_t>(kLargestSave)) problem = "it is far larger than any save";
  }
  if (descriptor >= 0) ::close(descriptor);
  if (!problem.empty()) {
    _log->Error("The save to import can't be read from " + file.string() + ": " + problem);
    text.clear();
  } else {
    _log->Info("A save to import came from " + file.string());
  }
  Arrive(std::move(text));
}

}  // namespace platform
