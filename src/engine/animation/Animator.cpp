#include "engine/animation/Animator.h"

#include <algorithm>


namespace engine {

void Animator::SetBool(std::string_view name, bool value) {
  if (value)
    Add(_flags, name);
  else
    Remove(_flags, name);
}

bool Animator::ConsumeTrigger(std::string_view name) { return Remove(_triggers, name); }

bool Animator::Has(const Names& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void Animator::Add(Names& names, std::string_view name) {
  if (!Has(names, name)) names.emplace_back(name);
}

bool Animator::Remove(Names& names, std::string_view name) {
  const auto at = std::find(names.begin(), names.end(), name);
  if (at == names.end()) return false;
  names.erase(at);
  return true;
}

void Animator::LateUpdate() {
  if (_driver) _driver->Animate(*this, DeltaTime());
}

}  // namespace engine
