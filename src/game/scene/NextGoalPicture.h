#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
class NextGoal;

namespace officescene {

// Shows, on the next-goal chip, the picture of the furniture upgrade it
// offers, the same picture as on the offer's own card.
class NextGoalPicture : public engine::Component {
 public:
  NextGoal* _goal = nullptr;
  // By upgrade, over every floor: its bought-flag index and its picture.
  std::vector<std::pair<std::int32_t, engine::SceneObject*>> _pictures;

 protected:
  void LateUpdate() override;

 private:
  std::int32_t _shown = -1;  // the bought-flag index of the picture shown
};

}  // namespace officescene
