#include "engine/model/Model.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>

namespace engine {

std::size_t Model::AddPart(const ModelPart& part) {
  Pose();
  _parts.push_back(part);
  return _parts.size() - 1;
}

void Model::EnableShadow(glm::vec2 halfSize, float opacity) {
  _shadow.enabled = true;
  _shadow.size = halfSize;
  _shadow.opacity = opacity;
}

Footprint Model::ShadowFootprint() const {
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  bool any = false;
  for (const ModelPart& part : Parts()) {
    if (!part.visible || !part.castsShadow) continue;
    any = true;
    // Every corner of the part's unit box, rotated and scaled into the
    // object, bounds what it covers on the ground.
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 unit((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
      const glm::vec3 point = part.offset + part.rotation * (part.scale * unit);
      low = glm::min(low, glm::vec2(point.x, point.z));
      high = glm::max(high, glm::vec2(point.x, point.z));
    }
  }
  if (!any) return {};
  return {(low + high) * 0.5f, (high - low) * 0.5f};
}

}  // namespace engine
