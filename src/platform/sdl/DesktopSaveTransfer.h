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
// served by the program that filled it).
// Import reads the clipboard: the text of a save copied from anywhere, such
// as such a file opened in an editor, or a browser's export.
class DesktopSaveTransfer : public engine::SaveTransfer {
 public:
  DesktopSaveTransfer(Clipboard& clipboard, std::filesystem::path folder, std::filesystem::path home,
                      const engine::LocalClock& clock, engine::Log& log);

  Exported Export(const std::string& document) override;
  void Import(Received received) override;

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
