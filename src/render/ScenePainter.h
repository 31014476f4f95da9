#pragma once
#include <cstddef>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/animation/ParticleEffect.h"
#include "engine/ui/Canvas.h"
#include "render/FontAtlas.h"
#include "render/Lighting.h"
#include "render/ModelBatch.h"
#include "render/TextPainter.h"
#include "render/UiBatch.h"
#include "render/WidgetPainter.h"

namespace engine {
class Scene;
}  // namespace engine

namespace render {

// The CPU half of a frame: reads the scene and writes what the GL passes
// draw, with no GL calls, so that it can be measured and tested alone.
//   world batch: blob shadows [0, ShadowQuads()), then world canvases and particles
//   screen batch: screen canvases, in pixels with the origin bottom left
class ScenePainter {
 public:
  explicit ScenePainter(const FontAtlas& atlas) : _text(atlas), _widgets(_text) {}

  void Paint(const engine::Scene& scene, const Lighting& lighting);

  // False when the scene has no main camera: then only screen widgets show.
  bool HasCamera() const { return _hasCamera; }
  const glm::mat4& ViewProjection() const { return _viewProjection; }
  const glm::mat4& ScreenProjection() const { return _screenProjection; }
  const ModelBatch& Models() const { return _models; }
  const UiBatch& World() const { return _world; }
  std::size_t ShadowQuads() const { return _shadowQuads; }
  const UiBatch& Screen() const { return _screen; }
  std::size_t ParticleCount() const { return _particles.size(); }

 private:
  void PaintShadows(const Lighting& lighting);
  void PaintParticles(const engine::Scene& scene, const glm::quat& cameraRotation);

  TextPainter _text;
  WidgetPainter _widgets;
  ModelBatch _models;
  UiBatch _world;
  UiBatch _screen;
  std::size_t _shadowQuads = 0;
  std::vector<engine::ParticleView> _particles;
  bool _hasCamera = false;
  glm::mat4 _viewProjection{1.0f};
  glm::mat4 _screenProjection{1.0f};
};

}  // namespace render
