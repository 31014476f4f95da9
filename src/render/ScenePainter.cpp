#include "render/ScenePainter.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"

namespace render {
namespace {

Shape ParticleShapeOf(engine::ParticleShape shape) {
  switch (shape) {
    case engine::ParticleShape::Circle: return Shape::Circle;
    case engine::ParticleShape::Star: return Shape::Star;
    case engine::ParticleShape::Square: return Shape::Rect;
    case engine::ParticleShape::Spark: return Shape::Sparkle;
    case engine::ParticleShape::Coin: return Shape::Coin;
    case engine::ParticleShape::Confetti: return Shape::RoundedRect;
    case engine::ParticleShape::Glyph: return Shape::Glyph;
  }
  // Reached only by a value outside the enumerators, which is drawn as a circle.
  return Shape::Circle;
}

}  // namespace

void ScenePainter::Paint(const engine::Scene& scene, const Lighting& lighting) {
  _world.Clear();
  _screen.Clear();
  _particles.clear();
  const glm::vec2 screen = glm::max(scene.ScreenSize(), glm::vec2(1.0f));
  _screenProjection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f);
  // The screen canvas lies flat over the window: a widget's z (a burst
  // placed at a projected point keeps the point's depth) must not clip it.
  _screenProjection[2][2] = 0.0f;

  const engine::Camera* camera = engine::Camera::Main(scene);
  _hasCamera = camera != nullptr;
  if (_hasCamera) {
    _viewProjection = camera->Projection() * camera->View();
    _models.Collect(scene);
  } else {
    _models.Clear();
  }
  PaintShadows(lighting);

  for (const engine::ui::Canvas* canvas : scene.Canvases().Active()) {
    const bool onScreen = canvas->Space() == engine::ui::CanvasSpace::Screen;
    if (!onScreen && !_hasCamera) continue;
    _widgets.Paint(*canvas, onScreen ? _screen : _world);
  }
  if (_hasCamera) PaintParticles(scene, camera->Object().Rotation());
}

void ScenePainter::PaintShadows(const Lighting& lighting) {
  ShapeStyle style;
  style.shape = Shape::SoftShadow;
  for (const ShadowInstance& shadow : _models.Shadows()) {
    // A shadow colour with alpha 0.5 and an opacity of 0.4 gives alpha 0.2.
    style.color = glm::vec4(glm::vec3(lighting.shadowColor), lighting.shadowColor.w * shadow.opacity);
    // The quad spans [-1, 1] along both of the shadow's half-extent axes.
    _world.AddShape({shadow.center, shadow.xAxis, shadow.zAxis}, glm::vec2(-1.0f), glm::vec2(1.0f), style);
  }
  _shadowQuads = _world.QuadCount();
}

void ScenePainter::PaintParticles(const engine::Scene& scene, const glm::quat& cameraRotation) {
  scene.ForEachObject([this](const engine::SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components())
      if (const auto* effect = dynamic_cast<const engine::ParticleEffect*>(component.get());
          effect && effect->Enabled())
        effect->AppendParticles(_particles);
  });
  // Every particle faces the camera: its quad lies in the picture's plane.
  const glm::vec3 right = cameraRotation * glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 up = cameraRotation * glm::vec3(0.0f, 1.0f, 0.0f);
  ShapeStyle style;
  for (const engine::ParticleView& particle : _particles) {
    // Skipped particles still count in ParticleCount, which is the length of the list.
    if (particle.size <= 0.0f || particle.color.w <= 0.0f) continue;
    const float c = std::cos(particle.rotation), s = std::sin(particle.rotation);
    // The axes are turned within the picture and scaled by the size. At a quarter turn c is 0 and
    // s is 1, so the quad's x axis points up and its y axis left. With size 2, corners at -0.5 and
    // 0.5 lie 2 world units apart.
    const QuadFrame frame{particle.position, (right * c + up * s) * particle.size,
                          (up * c - right * s) * particle.size};
    const Shape shape = ParticleShapeOf(particle.shape);
    if (shape == Shape::Glyph) {
      _text.PaintCharacter(_world, frame, particle.glyph, particle.color);
      continue;
    }
    style.shape = shape;
    style.color = particle.color;
    // Confetti is a strip of paper, half as tall as it is wide.
    const float height = particle.shape == engine::ParticleShape::Confetti ? 0.25f : 0.5f;
    // The style is shared by the whole loop, so the corner radius must go back to 0 after a
    // confetti strip.
    style.size = particle.shape == engine::ParticleShape::Confetti ? 0.1f : 0.0f;
    _world.AddShape(frame, glm::vec2(-0.5f, -height), glm::vec2(0.5f, height), style);
  }
}

}  // namespace render
