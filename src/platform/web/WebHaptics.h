#pragma once
#include "engine/Haptics.h"

namespace platform {

// navigator.vibrate, where the browser has it (Android's browsers; not
// Safari). The browser itself refuses a buzz before the page's first tap.
class WebHaptics : public engine::Haptics {
 public:
  void Vibrate(int milliseconds) override;
};

}  // namespace platform
