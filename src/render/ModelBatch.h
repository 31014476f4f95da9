#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/model/Primitive.h"

namespace engine {
class Scene;
}  // namespace engine

namespace render {

// One drawn part: 84 bytes of per-instance vertex data.
struct ModelInstance {
  glm::mat4 transform;
  glm::vec4 color;
  float cornerRadius;  // world units; the shader clamps it to the part's size
};
static_assert(sizeof(ModelInstance) == 84);

// A blob shadow lying on the ground: its centre, its axes on the ground
// (half extents included) and how dark it is.
struct ShadowInstance {
  glm::vec3 center;
  glm::vec3 xAxis;
  glm::vec3 zAxis;
  float opacity;
};

// The instances of every model in a scene, grouped by primitive so that each
// group is one instanced draw. Collect() runs once per frame and reuses its
// vectors, so a steady scene allocates nothing.
class ModelBatch {
 public:
  void Collect(const engine::Scene& scene);
  void Clear();

  const std::vector<ModelInstance>& Opaque(engine::Primitive primitive) const {
    return _opaque[static_cast<std::size_t>(primitive)];
  }
  const std::vector<ModelInstance>& Translucent(engine::Primitive primitive) const {
    return _translucent[static_cast<std::size_t>(primitive)];
  }
  const std::vector<ShadowInstance>& Shadows() const { return _shadows; }
  std::size_t InstanceCount() const;

 private:
  std::array<std::vector<ModelInstance>, engine::kPrimitiveCount> _opaque;
  std::array<std::vector<ModelInstance>, engine::kPrimitiveCount> _translucent;
  std::vector<ShadowInstance> _shadows;
};

}  // namespace render
