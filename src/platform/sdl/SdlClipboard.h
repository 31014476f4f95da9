#pragma once
#include "platform/sdl/Clipboard.h"

namespace platform {

// The desktop's clipboard through SDL (its video part must be started). On
// a display without one (SDL's offscreen driver) SDL keeps the text for this
// program only.
class SdlClipboard : public Clipboard {
 public:
  bool SetText(const std::string& text) override;
  std::optional<std::string> Text() override;
};

}  // namespace platform
