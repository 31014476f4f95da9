#pragma once

namespace engine {

// The device's vibration motor. A phone's browser has one; the desktop and
// the simulator have none, and their platforms hand the game no Haptics.
class Haptics {
 public:
  virtual ~Haptics() = default;
  // One short buzz. A device that cannot buzz, or whose user agent refuses
  // it for now, simply does not.
  virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace engine
