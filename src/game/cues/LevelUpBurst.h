#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace engine {
class AnimationPlayer;
class ParticleEffect;
}  // namespace engine
class Employee;
class EmployeeInstance;

namespace officescene {

// A promotion is a moment: a golden burst at the desk and a pop of its
// plate whenever the employee's level rises (the new outfit shows at the
// same time). Lives on the slot's object and watches the record's level.
class LevelUpBurst : public engine::Component {
 public:
  EmployeeInstance* _slot = nullptr;
  engine::ParticleEffect* _burst = nullptr;
  engine::AnimationPlayer* _plate = nullptr;  // holds the clip "pop"

 protected:
  void Update() override;

 private:
  const Employee* _watched = nullptr;
  std::int32_t _level = 0;
};

}  // namespace officescene
