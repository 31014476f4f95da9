#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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

  // Documents that come without being asked for, such as a file dropped on
  // the desktop's window: each goes to `arrived`, the game's one listener,
  // while `listener` lives (a game that starts over listens anew), as an
  // import's answer does. One that comes while nobody listens waits for the
  // next listener.
  void ListenForArrivals(std::weak_ptr<const void> listener, Received arrived) {
    _listener = std::move(listener);
    _arrived = std::move(arrived);
    if (_waiting) Arrive(*std::exchange(_waiting, std::nullopt));
  }

 protected:
  // For the platform: a document came. One that could not be read comes as
  // an empty text, which the game refuses as it refuses any unreadable save.
  void Arrive(std::string text) {
    if (_arrived && !_listener.expired()) return _arrived(std::move(text));
    _waiting = std::move(text);
  }

 private:
  std::weak_ptr<const void> _listener;
  Received _arrived;
  std::optional<std::string> _waiting;
};

}  // namespace engine
