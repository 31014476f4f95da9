#pragma once
#include <filesystem>
#include <string>

#include "engine/SaveTransfer.h"

namespace engine {
class LocalClock;
class Log;
}  // namespace engine

namespace platform {

class Clipboard;

// Carrying a save on the desktop. Export copies the document to the
// clipboard and writes it, as it is, to a file named by SaveFileName in a
// folder (the documents folder), never over an existing file; the message
// names the file, with the home folder as "~", as the export that lasts,
// and says the copy holds only until the game quits (an X11 clipboard is
// served by the program that filled it). Import reads the clipboard; a file
// can also be offered (dropped on the window, named by --import), which the
// game then reads as an import that came unasked.
class DesktopSaveTransfer : public engine::SaveTransfer {
 public:
  DesktopSaveTransfer(Clipboard& clipboard, std::filesystem::path folder, std::filesystem::path home,
                      const engine::LocalClock& clock, engine::Log& log);

  Exported Export(const std::string& document) override;
  void Import(Received received) override;
  // Reads the file as the browser build reads a chosen one: a regular file
  // of at most kLargestSave bytes. One it cannot take is logged with the
  // reason and comes to the game empty, which it refuses as unreadable.
  void Offer(const std::filesystem::path& file);

  // Far larger than any save (a full office is a few kilobytes).
  static constexpr long kLargestSave = 1 << 20;

 private:
  // The written file, or an empty path when none could be written.
  std::filesystem::path Write(const std::string& document) const;
  std::string Shown(const std::filesystem::path& file) const;

  Clipboard* _clipboard;
  std::filesystem::path _folder;
  std::filesystem::path _home;
  const engine::LocalClock* _clock;
  engine::Log* _log;
};

}  // namespace platform
