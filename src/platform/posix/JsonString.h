#pragma once
#include <string>
#include <string_view>

namespace platform {

// Writes a string as a JSON string literal, quotes included: `"` and `\`
// escaped, control characters as \n, \t ... or \u00XX, and any byte that is
// not UTF-8 as U+FFFD, since JSON text must be UTF-8. Every save writes the
// Profile this way, so safe runs are copied whole rather than byte by byte.
class JsonString {
 public:
  static void Append(std::string& out, std::string_view text);
};

}  // namespace platform
