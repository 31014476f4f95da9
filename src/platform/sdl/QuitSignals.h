#pragma once

namespace platform {

// SIGINT and SIGTERM ask the program to quit: the frame loop sees the
// request and takes the application-quit path (the game's last save) before
// it exits, instead of dying mid-frame.
class QuitSignals {
 public:
  static void Install();
  static bool Requested();
};

}  // namespace platform
