#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Carries a save document out of the game and into it, so that a player can
// move a game between devices or keep a copy: the clipboard and a file on the
// desktop, a download, the clipboard, a chosen file or a paste in a browser.
// The game reads and checks what comes in; the platform only moves text.
class SaveTransfer {
 public:
  virtual ~SaveTransfer() = default;

  // Hands the document to the player. `message` is a short sentence for the
  // screen saying where it went, or why it could not go.
  struct Exported {
    bool done = false;
    std::string message;
  };
  virtual Exported Export(const std::string& document) = 0;

  // Asks the player for a document. `received` is called once, on the main
  // thread (at once, or between two later frames), with the text, or with
  // nothing when none came (an empty clipboard, a cancelled choice).
  using Received = std::function<void(std::optional<std::string> text)>;
  virtual void Import(Received received) = 0;
};

}  // namespace engine
