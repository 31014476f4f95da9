#include "render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"

namespace render {
namespace {

constexpr int kSamples = 4;

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(engine::Log& log, std::span<const std::uint8_t> regularFont,
                                           std::span<const std::uint8_t> boldFont,
                                           MultisampleStorage multisampleStorage) {
  auto atlas = FontAtlas::Build(log, regularFont, boldFont);
  return atlas ? Create(log, std::move(*atlas), multisampleStorage) : nullptr;
}

std::unique_ptr<Renderer> Renderer::Create(engine::Log& log, FontAtlas atlas, MultisampleStorage multisampleStorage) {
  return Create(log, RendererAssets::Make(std::move(atlas)), multisampleStorage);
}

std::unique_ptr<Renderer> Renderer::Create(engine::Log& log, RendererAssets assets,
                                           MultisampleStorage multisampleStorage, FramebufferCheck check,
                                           ShaderBuilds builds) {
  // Both programs build while the meshes and the atlas go up.
  ShaderProgramBuild modelShaders = ModelPass::StartShaders();
  ShaderProgramBuild uiShaders = UiPass::StartShaders();
  auto models = ModelPass::Create(log, std::move(modelShaders), assets.meshes);
  if (!models) return nullptr;
  auto widgets = UiPass::Create(log, std::move(uiShaders), assets.atlas, assets.atlasLevels, builds);
  if (!widgets) return nullptr;
  return std::unique_ptr<Renderer>(
      new Renderer(log, std::move(assets.atlas), std::move(*models), std::move(*widgets), multisampleStorage, check));
}

Renderer::Renderer(engine::Log& log, FontAtlas atlas, ModelPass models, UiPass widgets,
                   MultisampleStorage multisampleStorage, FramebufferCheck check)
    : _atlas(std::move(atlas)),
      _models(std::move(models)),
      _widgets(std::move(widgets)),
      _target(log, kSamples, multisampleStorage, check),
      _painter(_atlas) {}

void Renderer::Render(const engine::Scene& scene) {
  const glm::vec2 screen = scene.ScreenSize();
  const glm::ivec2 size(static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)));
  // A window that rounds to nothing, such as one 0.4 pixels wide, skips the frame; the batches,
  // statistics and _lastSize keep their former values.
  if (size.x <= 0 || size.y <= 0) return;
  _painter.Paint(scene, _lighting);
  Draw(size);
  _lastSize = size;
}

void Renderer::Draw(glm::ivec2 size) {
  _stats = FrameStats{};
  _stats.modelInstances = _painter.Models().InstanceCount();
  _stats.worldQuads = _painter.World().QuadCount();
  _stats.screenQuads = _painter.Screen().QuadCount();
  _stats.particles = _painter.ParticleCount();

  _models.Upload(_painter.Models());
  _widgets.Upload(UiPass::Slot::World, _painter.World());
  _widgets.Upload(UiPass::Slot::Screen, _painter.Screen());

  _target.Begin(size);
  glDepthMask(GL_TRUE);
  glClearColor(_lighting.background.x, _lighting.background.y, _lighting.background.z, _lighting.background.w);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (_painter.HasCamera()) {
    const glm::mat4& viewProjection = _painter.ViewProjection();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    _stats.drawCalls += _models.DrawOpaque(viewProjection, _lighting);

    // Everything see-through from here on: tested against the depth of the
    // solid models, never writing it. Colours are premultiplied.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Shadows lie on the floor: pull them forward so they win against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    const std::size_t shadows = _painter.ShadowQuads();
    _stats.drawCalls += _widgets.Draw(UiPass::Slot::World, _painter.World(), 0, shadows, viewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    _stats.drawCalls += _models.DrawTranslucent(viewProjection, _lighting);
    glDisable(GL_CULL_FACE);
    _stats.drawCalls += _widgets.Draw(UiPass::Slot::World, _painter.World(), shadows,
                                      _painter.World().QuadCount() - shadows, viewProjection);
  }

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _stats.drawCalls += _widgets.Draw(UiPass::Slot::Screen, _painter.Screen(), 0, _painter.Screen().QuadCount(),
                                    _painter.ScreenProjection());
  glDepthMask(GL_TRUE);
  _target.Resolve();
}

Image Renderer::Capture() const {
  Image image;
  image.width = _lastSize.x;
  image.height = _lastSize.y;
  if (image.width <= 0 || image.height <= 0) return image;
  const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(image.height));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL counts rows from the bottom; pictures from the top.
  image.rgba.resize(bottomUp.size());
  // In a picture of height 3, output row 0 comes from read row 2, and row 2 from row 0.
  for (int row = 0; row < image.height; ++row)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - row) * rowBytes), rowBytes,
                image.rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
  return image;
}

}  // namespace render
