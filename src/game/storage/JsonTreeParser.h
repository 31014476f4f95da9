#pragma once
#include <optional>
#include <string_view>

#include "game/storage/JsonNode.h"

// Parses one JSON document into a JsonNode tree. Strict: one value with
// nothing after it but whitespace, valid UTF-8, no comments.
class JsonTreeParser {
 public:
  // Arrays and objects may nest this deep, the outermost counting as 1;
  // deeper documents are refused, so that no later walk of the tree can run
  // out of stack.
  static constexpr int MaxDepth = 64;

  // The tree, or nothing when the text is not such a document.
  static std::optional<JsonNode> Parse(std::string_view text);
};
