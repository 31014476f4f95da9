#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 as JSON text requires it: well-formed sequences of one to four
// bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
class Utf8 {
 public:
  // U+FFFD, what a byte that is not UTF-8 turns into.
  static constexpr std::string_view Replacement = "\xEF\xBF\xBD";

  // The length of the well-formed sequence that starts `text`, or 0 when
  // its first byte starts none.
  static std::size_t SequenceLength(std::string_view text);
  // Replaces every byte that is not part of a well-formed sequence with
  // U+FFFD; true when there was any.
  static bool Repair(std::string& text);
};

}  // namespace platform
