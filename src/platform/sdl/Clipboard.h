#pragma once
#include <optional>
#include <string>

namespace platform {

// The desktop's clipboard of text (SDL's on the desktop program).
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // False when the text could not be put there.
  virtual bool SetText(const std::string& text) = 0;
  // Nothing when the clipboard holds no text.
  virtual std::optional<std::string> Text() = 0;
};

}  // namespace platform
