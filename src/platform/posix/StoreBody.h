#pragma once
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The members of a preferences file after its header, as JSON text:
// `,"key":"value",...}` (or `}` with none), keys in sorted order. Each
// member's text is kept, so that a save escapes only the value it changes.
class StoreBody {
 public:
  void SetString(const std::string& key, std::string_view value);
  // A value that is not a string, as its JSON text: the game does not use
  // it, but the file keeps it.
  void SetOther(const std::string& key, std::string_view json);
  void Remove(const std::string& key);
  const std::string& Text();

 private:
  std::map<std::string, std::string> _members;
  std::string _text;
  bool _stale = true;
};

}  // namespace platform
