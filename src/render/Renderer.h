#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Log.h"
#include "render/FontAtlas.h"
#include "render/FrameTarget.h"
#include "render/Lighting.h"
#include "render/ModelPass.h"
#include "render/MultisampleStorage.h"
#include "render/RendererAssets.h"
#include "render/ScenePainter.h"
#include "render/UiPass.h"

namespace engine {
class Scene;
}  // namespace engine

namespace render {

// RGBA pixels, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// What the last frame cost the GPU interface.
struct FrameStats {
  int drawCalls = 0;
  std::size_t modelInstances = 0;
  std::size_t worldQuads = 0;
  std::size_t screenQuads = 0;
  std::size_t particles = 0;
};

// Draws a scene with OpenGL ES 3.0 (WebGL2): its models (flat-shaded, with
// blob shadows), its particles, its world and screen widgets and text. It
// only reads the scene. Needs a current GL context for its whole life.
class Renderer {
 public:
  // Builds the font atlas and the GL programs; logs and gives nothing when
  // the fonts cannot be read or the shaders do not build.
  static std::unique_ptr<Renderer> Create(engine::Log& log, std::span<const std::uint8_t> regularFont,
                                          std::span<const std::uint8_t> boldFont,
                                          MultisampleStorage multisampleStorage = nullptr);
  // The same with an atlas built beforehand (FontAtlasFile). Given the
  // context's glTexStorage2DMultisample, the frame's samples are resolved by
  // a shader of the renderer's own (FrameTarget).
  static std::unique_ptr<Renderer> Create(engine::Log& log, FontAtlas atlas,
                                          MultisampleStorage multisampleStorage = nullptr);
  // The same with everything but the GL objects made beforehand, before
  // there was a context.
  static std::unique_ptr<Renderer> Create(engine::Log& log, RendererAssets assets,
                                          MultisampleStorage multisampleStorage = nullptr,
                                          FramebufferCheck check = FramebufferCheck::Ask,
                                          ShaderBuilds builds = ShaderBuilds::Wait);

  void SetLighting(const Lighting& lighting) { _lighting = lighting; }
  // One frame into the window's framebuffer, at the scene's screen size.
  void Render(const engine::Scene& scene);
  // The window's framebuffer as the last frame left it.
  Image Capture() const;
  const FrameStats& Stats() const { return _stats; }
  int Samples() const { return _target.Samples(); }

 private:
  Renderer(engine::Log& log, FontAtlas atlas, ModelPass models, UiPass widgets, MultisampleStorage multisampleStorage,
           FramebufferCheck check);
  void Draw(glm::ivec2 size);

  FontAtlas _atlas;
  ModelPass _models;
  UiPass _widgets;
  FrameTarget _target;
  ScenePainter _painter;
  Lighting _lighting;
  FrameStats _stats;
  glm::ivec2 _lastSize{0};
};

}  // namespace render
