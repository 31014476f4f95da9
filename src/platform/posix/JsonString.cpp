#include "platform/posix/JsonString.h"

#include <array>

#include "platform/posix/Utf8.h"

namespace platform {
namespace {

// What each byte becomes inside a JSON string: 0 itself, 1 a \u00XX escape,
// 2 a byte of a multi-byte sequence to check, or the letter after the
// backslash of a short escape.
constexpr std::array<char, 256> Classes = [] {
  std::array<char, 256> classes{};
  for (int c = 0; c < 0x20; ++c) classes[c] = 1;
  for (int c = 0x80; c < 0x100; ++c) classes[c] = 2;
  classes['"'] = '"';
  classes['\\'] = '\\';
  classes['\b'] = 'b';
  classes['\f'] = 'f';
  classes['\n'] = 'n';
  classes['\r'] = 'r';
  classes['\t'] = 't';
  return classes;
}();

}  // namespace

void JsonString::Append(std::string& out, std::string_view text) {
  // Written through a pointer into room for the worst case (every byte a
  // \u00XX escape), then cut to size: a save's Profile has a quote every few
  // bytes, and appending piece by piece cost more than the rest of a save.
  const std::size_t start = out.size();
  out.resize(start + text.size() * 6 + 2);
  char* to = out.data() + start;
  *to++ = '"';
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    const char kind = Classes[static_cast<unsigned char>(c)];
    if (kind == 0) {
      *to++ = c;
      ++at;
    } else if (kind == 1) {
      constexpr char digits[] = "0123456789abcdef";
      const auto byte = static_cast<unsigned char>(c);
      *to++ = '\\';
      *to++ = 'u';
      *to++ = '0';
      *to++ = '0';
      *to++ = digits[byte >> 4];
      *to++ = digits[byte & 0xF];
      ++at;
    } else if (kind == 2) {
      // U+FFFD takes three bytes, never more than the six of the room.
      const std::size_t length = Utf8::SequenceLength(text.substr(at));
      const std::string_view bytes = length == 0 ? Utf8::Replacement : text.substr(at, length);
      for (const char b : bytes) *to++ = b;
      at += length == 0 ? 1 : length;
    } else {
      *to++ = '\\';
      *to++ = kind;
      ++at;
    }
  }
  *to++ = '"';
  out.resize(static_cast<std::size_t>(to - out.data()));
}

}  // namespace platform
