#pragma once

namespace platform {

// Which frames reach the screen. The loops tick the game every frame at the
// screen's pace; while the game wants full rate each frame is drawn too,
// otherwise one every 1/30 s at most: half of a 60 Hz screen, every third
// of a 90 Hz one. Drawing is most of what a frame costs a phone's battery.
class DrawCadence {
 public:
  static constexpr double kCalmSeconds = 1.0 / 30.0;

  // Whether the frame that starts at `nowSeconds` is drawn; one that is
  // counts as the latest drawn.
  bool Due(double nowSeconds, bool fullRate);

 private:
  double _lastDrawn = 0.0;
  bool _drawn = false;
};

}  // namespace platform
