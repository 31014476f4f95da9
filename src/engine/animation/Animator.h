#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/Component.h"
#include "engine/animation/AnimationDriver.h"

namespace engine {

// Animation parameters by name, as the game's components set them: flags
// that stay until changed, and triggers that stay set until the driver
// consumes them (or they are reset). Unknown names read as false. Once per
// frame, after the updates and the routines (in LateUpdate), the driver, if
// there is one, poses the model; without a driver the parameters are only kept.
class Animator : public Component {
 public:
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const { return _flags.count(name) != 0; }
  void SetTrigger(const std::string& name) { _triggers.insert(name); }
  void ResetTrigger(const std::string& name) { _triggers.erase(name); }
  bool IsTriggerSet(const std::string& name) const { return _triggers.count(name) != 0; }
  // Whether the trigger was set; it is cleared either way.
  bool ConsumeTrigger(const std::string& name) { return _triggers.erase(name) != 0; }

  void SetDriver(std::unique_ptr<AnimationDriver> driver) { _driver = std::move(driver); }
  AnimationDriver* Driver() const { return _driver.get(); }

 protected:
  void LateUpdate() override;

 private:
  std::set<std::string> _flags;  // the flags that are on
  std::set<std::string> _triggers;
  std::unique_ptr<AnimationDriver> _driver;
};

}  // namespace engine
