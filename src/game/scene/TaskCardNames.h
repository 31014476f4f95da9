#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace officescene {

// Keeps the cards of the task board named by their place on it: TaskCard0,
// TaskCard1, ... in board order, with their visible labels TaskCard<n>Type
// and TaskCard<n>Income. Cards come and go while the game runs, and scripts
// and tests find "the first card" by name, so the names are brought up to
// date after every frame's changes.
class TaskCardNames : public engine::Component {
 protected:
  void LateUpdate() override;

 private:
  std::uint64_t _namedAt = 0;  // the change epoch claimed by the last renaming (0: none yet)
};

}  // namespace officescene
