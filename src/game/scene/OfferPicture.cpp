#include "game/scene/OfferPicture.h"

#include "engine/SceneObject.h"
#include "game/office/OfficeInstance.h"

namespace officescene {

void OfferPicture::Update() {
  const std::int32_t offered = _point->_currentUpdate.index;
  for (const auto& [index, picture] : _pictures) picture->SetActive(index == offered);
}

}  // namespace officescene
