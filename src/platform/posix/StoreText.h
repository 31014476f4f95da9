#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text of a preferences file: one JSON object of strings, readable by a
// person and by any JSON tool, that opens with a member of the store's own:
//
//   {"#":"save 42 xxh3 0f1e2d3c4b5a6978","Profile":"{\"_coin\":5,...}"}
//
// "save" numbers the store's writes, so that of several copies the newest
// wins. "xxh3" is the XXH3 checksum (64 bits) of the rest of the text
// (everything after the member, up to the closing brace); a slot written
// before, with "check" and the older FNV checksum, still reads. Only the
// recent-save slots carry it: they are written in place, and a kill in the
// middle of a write leaves a mix of two saves that must not pass for either. A file without the
// member (every file before the slots came) reads as save 0.
class StoreText {
 public:
  // The key of the store's own member; never a preference.
  static constexpr std::string_view OwnKey = "#";

  struct Content {
    std::uint64_t save = 0;
    std::map<std::string, std::string> strings;
    // Members whose value is not a string, as JSON text: kept in the file,
    // never handed to the game.
    std::map<std::string, std::string> others;
    // Keys whose text held bytes that are not UTF-8; those bytes now read
    // as U+FFFD, and every other member is as stored.
    std::vector<std::string> notUtf8;
  };

  // The text up to the first member of the body (see StoreBody).
  static std::string Header(std::uint64_t save, std::optional<std::string_view> checkedBody);
  // Nothing when the text is not a JSON object, or, when `checked`, when it
  // has no checksum or its checksum does not match.
  static std::optional<Content> Read(std::string text, bool checked);
};

}  // namespace platform
