#include "platform/common/SaveFileName.h"

#include "engine/DateTime.h"

namespace platform {

std::string SaveFileName(const engine::DateTime& localTime) {
  // The save format's text, 2024-05-01T09:30:15..., read by position.
  const std::string text = localTime.ToText();
  return "deskwork-save-" + text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2) + "-" + text.substr(11, 2) +
         text.substr(14, 2) + text.substr(17, 2) + ".json";
}

}  // namespace platform
