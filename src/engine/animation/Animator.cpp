/*
 * Keeps named flags as set membership and hands the frame's time step to the driver.
 */
#include "engine/animation/Animator.h"

#include "engine/Scene.h"

namespace engine {

void Animator::SetBool(const std::string& name, bool value) {
  if (value)
    _flags.insert(name);
  else
    _flags.erase(name);
}

void Animator::LateUpdate() {
  if (_driver) _driver->Animate(*this, GetScene().DeltaTime());
}

}  // namespace engine
