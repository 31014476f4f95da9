#include "engine/animation/Animator.h"

#include "engine/Scene.h"

namespace engine {

void Animator::SetBool(std::string_view name, bool value) {
  if (value) {
    Add(_flags, name);
  } else if (const auto flag = _flags.find(name); flag != _flags.end()) {
    _flags.erase(flag);
  }
}

void Animator::Add(Names& names, std::string_view name) {
  const auto at = names.lower_bound(name);
  if (at == names.end() || *at != name) names.emplace_hint(at, name);
}

bool Animator::ConsumeTrigger(std::string_view name) {
  const auto trigger = _triggers.find(name);
  if (trigger == _triggers.end()) return false;
  _triggers.erase(trigger);
  return true;
}

void Animator::LateUpdate() {
  if (_driver) _driver->Animate(*this, GetScene().DeltaTime());
}

}  // namespace engine
