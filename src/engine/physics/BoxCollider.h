#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/geometry/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class PhysicsWorld;

// A box in its object's local space (so it turns and scales with the object)
// that ray casts can hit. Disabling the component takes it out of ray casts.
class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  BoxCollider(const glm::vec3& boxCenter, const glm::vec3& boxSize) : center(boxCenter), size(boxSize) {}
  ~BoxCollider() override;

  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  // Unique in the scene and never reused.
  std::uint64_t Id() const { return _id; }

  // Whether the ray enters the box within maxDistance. A ray that starts
  // inside the box does not hit it, as in most engines: picking through a
  // box the camera stands in would otherwise always find that box.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

 protected:
  void Awake() override;

 private:
  PhysicsWorld* _world = nullptr;
  std::uint64_t _id = 0;
};

}  // namespace engine
