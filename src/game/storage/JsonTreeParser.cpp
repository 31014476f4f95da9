#include "game/storage/JsonTreeParser.h"

#include <nlohmann/json.hpp>

namespace {

// Receives the parser's events and grows the tree. The parser itself keeps
// its nesting on the heap, so only our own depth limit guards the stack.
class TreeBuilder {
 public:
  using Json = nlohmann::ordered_json;

  explicit TreeBuilder(JsonNode& root) : _root(root) {}

  bool null() { return Add(JsonNode{}) != nullptr; }
  bool boolean(bool value) {
    JsonNode node;
    node.kind = JsonNode::Kind::Boolean;
    node.boolean = value;
    return Add(std::move(node)) != nullptr;
  }
  // The parser reports every number written with a minus sign here, and
  // every other integer as unsigned.
  bool number_integer(Json::number_integer_t value) {
    JsonNode node;
    node.kind = JsonNode::Kind::Integer;
    node.negative = true;
    node.magnitude = static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(value);
    return Add(std::move(node)) != nullptr;
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    JsonNode node;
    node.kind = JsonNode::Kind::Integer;
    node.magnitude = value;
    return Add(std::move(node)) != nullptr;
  }
  bool number_float(Json::number_float_t, const Json::string_t& text) {
    JsonNode node;
    node.kind = JsonNode::Kind::Real;
    node.text = text;
    return Add(std::move(node)) != nullptr;
  }
  bool string(Json::string_t& value) {
    JsonNode node;
    node.kind = JsonNode::Kind::String;
    node.text = std::move(value);
    return Add(std::move(node)) != nullptr;
  }
  bool binary(Json::binary_t&) { return false; }  // not part of JSON text
  bool start_object(std::size_t) { return Open(JsonNode::Kind::Object); }
  bool key(Json::string_t& name) {
    _open.back()->keys.push_back(std::move(name));
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(JsonNode::Kind::Array); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  // Places a finished value: as the root, as the next array element, or as
  // the value of the object member whose name came last.
  JsonNode* Add(JsonNode node) {
    if (_open.empty()) {
      _root = std::move(node);
      return &_root;
    }
    JsonNode& parent = *_open.back();
    parent.children.push_back(std::move(node));
    return &parent.children.back();
  }
  bool Open(JsonNode::Kind kind) {
    if (static_cast<int>(_open.size()) >= JsonTreeParser::MaxDepth) return false;
    JsonNode node;
    node.kind = kind;
    // Only the innermost open container ever grows, so the pointers to the
    // outer ones stay valid.
    _open.push_back(Add(std::move(node)));
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  JsonNode& _root;
  std::vector<JsonNode*> _open;
};

}  // namespace

std::optional<JsonNode> JsonTreeParser::Parse(std::string_view text) {
  JsonNode root;
  TreeBuilder builder(root);
  if (!nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder,
                                         nlohmann::ordered_json::input_format_t::json, true, false))
    return std::nullopt;
  return root;
}
