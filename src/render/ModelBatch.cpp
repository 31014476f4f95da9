#include "render/ModelBatch.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/model/Model.h"

namespace render {
namespace {

// Lifts shadows just off the floor they lie on.
constexpr float kShadowLift = 0.01f;
// A fitted shadow reaches a little beyond the parts that cast it.
constexpr float kShadowGrowth = 1.15f;
constexpr float kShadowMargin = 0.05f;
// Capsules round their ends fully: the shader clamps this to the part.
constexpr float kFullRounding = 1e6f;

glm::mat4 WorldMatrix(const engine::SceneObject& object) {
  glm::mat4 matrix = glm::translate(glm::mat4(1.0f), object.Position()) * glm::mat4_cast(object.Rotation());
  return glm::scale(matrix, object.LossyScale());
}

glm::mat4 PartMatrix(const engine::ModelPart& part) {
  // A part is scaled along its own axes first, then turned, then moved, so its offset is not
  // affected by its own scale.
  const glm::mat4 placed = glm::translate(glm::mat4(1.0f), part.offset) * glm::mat4_cast(part.rotation);
  return glm::scale(placed, part.scale);
}

}  // namespace

void ModelBatch::Clear() {
  for (auto& group : _opaque) group.clear();
  for (auto& group : _translucent) group.clear();
  _shadows.clear();
}

std::size_t ModelBatch::InstanceCount() const {
  std::size_t count = 0;
  for (const auto& group : _opaque) count += group.size();
  for (const auto& group : _translucent) count += group.size();
  return count;
}

void ModelBatch::Collect(const engine::Scene& scene) {
  Clear();
  scene.ForEachObject([this](const engine::SceneObject& object) {
    const auto* model = object.GetComponent<engine::Model>();
    if (!model || !model->Enabled() || !object.ActiveInHierarchy()) return;
    const glm::mat4 world = WorldMatrix(object);
    const glm::vec3 objectScale = object.LossyScale();
    // The smallest axis sets the radius: an object scaled (2, 1, 3) keeps a part's 0.1 corner at
    // 0.1.
    const float radiusScale = std::min({objectScale.x, objectScale.y, objectScale.z});
    for (const engine::ModelPart& part : model->Parts()) {
      if (!part.visible) continue;
      ModelInstance instance;
      instance.transform = world * PartMatrix(part);
      instance.color = part.color * model->Tint();
      instance.cornerRadius = part.primitive == engine::Primitive::RoundedBox ? part.cornerRadius * radiusScale
                              : part.primitive == engine::Primitive::Capsule  ? kFullRounding
                                                                              : 0.0f;
      // The tint counts too: a solid part under a tint of alpha 0.5 moves to the translucent list.
      auto& groups = instance.color.w < 1.0f ? _translucent : _opaque;
      groups[static_cast<std::size_t>(part.primitive)].push_back(instance);
    }

    const engine::BlobShadow& shadow = model->Shadow();
    // This leaves the lambda only, so the walk goes on with the next object.
    if (!shadow.enabled) return;
    engine::Footprint footprint{glm::vec2(0.0f), shadow.size};
    // A size of zero asks for a fitted shadow: a footprint half size of 0.5 becomes 0.5 * 1.15 +
    // 0.05 = 0.625.
    if (shadow.size == glm::vec2(0.0f)) {
      footprint = model->ShadowFootprint();
      footprint.halfSize = footprint.halfSize * kShadowGrowth + kShadowMargin;
    }
    if (footprint.halfSize.x <= 0.0f || footprint.halfSize.y <= 0.0f) return;
    // The shadow turns with the object about the vertical only.
    const glm::vec3 right = object.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    glm::vec2 flat(right.x, right.z);
    // When the object's x axis points straight up or down, its ground projection has no direction
    // to normalise, so the world x axis stands in.
    flat = glm::length(flat) > 1e-4f ? glm::normalize(flat) : glm::vec2(1.0f, 0.0f);
    ShadowInstance instance;
    instance.center = object.TransformPoint(glm::vec3(footprint.center.x, 0.0f, footprint.center.y));
    // Replacing the height after the transform keeps the shadow on the ground when the object is
    // raised.
    instance.center.y = shadow.groundHeight + kShadowLift;
    instance.xAxis = glm::vec3(flat.x, 0.0f, flat.y) * (footprint.halfSize.x * objectScale.x);
    // This is the x direction turned a quarter on the ground: (1, 0) gives (0, 0, 1).
    instance.zAxis = glm::vec3(-flat.y, 0.0f, flat.x) * (footprint.halfSize.y * objectScale.z);
    instance.opacity = shadow.opacity * model->Tint().w;
    _shadows.push_back(instance);
  });
}

}  // namespace render
