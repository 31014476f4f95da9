#include "game/scene/NextGoalPicture.h"

#include "engine/SceneObject.h"
#include "game/office/OfficeInstance.h"
#include "game/ui/NextGoal.h"

namespace officescene {

void NextGoalPicture::LateUpdate() {
  const auto& offer = _goal->Shown();
  if (!offer || offer->kind != NextGoal::Kind::Furniture) return;
  const std::int32_t offered = offer->point->_currentUpdate.index;
  if (offered == _shown) return;
  _shown = offered;
  for (const auto& [index, picture] : _pictures) picture->SetActive(index == offered);
}

}  // namespace officescene
