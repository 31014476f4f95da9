#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One value of a parsed JSON document, as the save reader needs it: object
// members stay in document order with duplicate names kept, and a real number
// keeps its text so that it can be read straight to a 32-bit float.
struct JsonNode {
  enum class Kind { Null, Boolean, Integer, Real, String, Array, Object };

  Kind kind = Kind::Null;
  bool boolean = false;
  // Integer: the magnitude and sign as written ("-0" is negative zero).
  bool negative = false;
  std::uint64_t magnitude = 0;
  // String: the decoded text. Real: the number as written.
  std::string text;
  // Object: member names; `children` holds their values at the same index.
  std::vector<std::string> keys;
  // Array elements or object member values, in document order.
  std::vector<JsonNode> children;
};
