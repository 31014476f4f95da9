#pragma once
#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
  // Names are looked up as they are given: a driver asks for its
  // parameters every frame, and a name need not become a string for that.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const { return Has(_flags, name); }
  void SetTrigger(std::string_view name) { Add(_triggers, name); }
  void ResetTrigger(std::string_view name) { ConsumeTrigger(name); }
  bool IsTriggerSet(std::string_view name) const { return Has(_triggers, name); }
  // Whether the trigger was set; it is cleared either way.
  bool ConsumeTrigger(std::string_view name);

  void SetDriver(std::unique_ptr<AnimationDriver> driver) { _driver = std::move(driver); }

 protected:
  void LateUpdate() override;

 private:
  // A handful of names at most, each once: looked through in turn, a name
  // of another length is passed over without comparing its letters, where
  // a sorted set compared letters at every step.
  using Names = std::vector<std::string>;
  static bool Has(const Names& names, std::string_view name);
  // Makes a string only for a name that is not there yet.
  static void Add(Names& names, std::string_view name);
  static bool Remove(Names& names, std::string_view name);

  Names _flags;  // the flags that are on
  Names _triggers;
  std::unique_ptr<AnimationDriver> _driver;
};

}  // namespace engine
