#pragma once
#include <optional>
#include <string>

#include "platform/sdl/Clipboard.h"

namespace testing_support {

// A clipboard that holds its text in memory, as SDL's does where the
// display has none; `works` false refuses every copy.
class HeldClipboard : public platform::Clipboard {
 public:
  explicit HeldClipboard(std::optional<std::string> text = std::nullopt) : held(std::move(text)) {}
  bool SetText(const std::string& text) override {
    if (!works) return false;
    held = text;
    return true;
  }
  std::optional<std::string> Text() override { return held; }

  std::optional<std::string> held;
  bool works = true;
};

}  // namespace testing_support
