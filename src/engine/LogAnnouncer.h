#pragma once
#include <string>

#include "engine/Announcer.h"
#include "engine/Log.h"

namespace engine {

// Announcements as log lines ("announce: +120 coins, 4,911 in all"), where no
// screen reader listens: the desktop's log file, the simulator's transcript.
class LogAnnouncer : public Announcer {
 public:
  explicit LogAnnouncer(Log& log) : _log(&log) {}
  void Announce(const std::string& text) override { _log->Info("announce: " + text); }

 private:
  Log* _log;
};

}  // namespace engine
