#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/geometry/Ray.h"

namespace engine {

class Scene;

// A perspective camera carried by a scene object.
//
// Conventions (shared with the renderer):
// - The world is right-handed with y up.
// - The camera looks along its object's local -z, with local +x to the right
//   of the picture and local +y up, as an OpenGL eye does. Its object's
//   Forward() therefore points out of the back of the camera; use LookAt
//   below to aim it. A world-space widget that copies the camera's rotation
//   then shows its +z face, laid out left to right, to the viewer.
// - View() maps world to eye space (position and rotation of the object;
//   its scale is ignored). Projection() is an OpenGL-style projection to
//   clip space with depth from -1 (near) to 1 (far).
// - Screen points are in pixels of the scene's ScreenSize() with the origin
//   at the bottom left and y up, as touches are. Viewport points are the same
//   with 0..1 across the screen.
// - A depth is a distance along the viewing direction from the camera's
//   position, in world units.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  ~Camera() override;

  // The Camera of the first active object tagged "MainCamera", if enabled.
  static Camera* Main(const Scene& scene);

  // Width over height of the screen.
  float Aspect() const;
  glm::mat4 View() const;
  glm::mat4 Projection() const;

  // Turns the camera to look at `target`, keeping `up` as near to the
  // picture's up as it can.
  void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

  // The ray from the near plane through a screen point, away from the camera.
  Ray ScreenPointToRay(glm::vec2 screenPixels) const;
  // x and y in screen pixels; z is the depth of the point (negative behind
  // the camera, where x and y are mirrored and meaningless).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The world point at viewport x, y (0..1) and depth z in front of the camera.
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;

 protected:
  void Awake() override;

 private:
  // The eye-space point at viewport (x, y) on the plane at `depth`.
  glm::vec3 EyePoint(glm::vec2 viewport, float depth) const;
  glm::vec3 EyeToWorld(const glm::vec3& eye) const;

  bool _listed = false;  // in the scene's list of cameras
};

}  // namespace engine
