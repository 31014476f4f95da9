#include "platform/posix/StoreBody.h"

#include "platform/posix/JsonString.h"

namespace platform {

namespace {

std::string MemberStart(const std::string& key) {
  std::string member;
  JsonString::Append(member, key);
  member += ':';
  return member;
}

}  // namespace

void StoreBody::SetString(const std::string& key, std::string_view value) {
  std::string member = MemberStart(key);
  JsonString::Append(member, value);
  _members[key] = std::move(member);
  _stale = true;
}

void StoreBody::SetOther(const std::string& key, std::string_view json) {
  _members[key] = MemberStart(key) + std::string(json);
  _stale = true;
}

void StoreBody::Remove(const std::string& key) {
  if (_members.erase(key) != 0) _stale = true;
}

const std::string& StoreBody::Text() {
  if (!_stale) return _text;
  _text.clear();
  std::size_t size = 1;
  for (const auto& [key, member] : _members) size += member.size() + 1;
  _text.reserve(size);
  for (const auto& [key, member] : _members) {
    _text += ',';
    _text += member;
  }
  _text += '}';
  _stale = false;
  return _text;
}

}  // namespace platform
