#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Container;
class SceneObject;
}  // namespace engine
class IProfileStorage;

// Which desks are open: each floor opens the first so many desks of the
// list. Desks are only ever opened here, never closed. During the tutorial
// the tutorial shows the desks it needs, so none are opened at start-up.
class DeskInstance : public engine::Component {
 public:
  void Inject(engine::Container& container);

  // Opens the desks of the current floor.
  void UpdateDesks();

  // Scene data.
  std::vector<engine::SceneObject*> _desks;  // in opening order
  std::vector<std::int32_t> _deskCounts;     // by floor: how many desks are open there

 protected:
  void Start() override;

 private:
  IProfileStorage* _profileStorage = nullptr;
};
