#pragma once
#include <string>

#include "engine/Announcer.h"

namespace platform {

// Announcements for the screen reader: the page's polite live region
// (#announcer, read but not seen) takes each one's text.
class WebAnnouncer : public engine::Announcer {
 public:
  void Announce(const std::string& text) override;
};

}  // namespace platform
