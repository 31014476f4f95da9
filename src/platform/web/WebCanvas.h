#pragma once
#include <memory>
#include <string>

#include <emscripten/html5_webgl.h>
#include <glm/vec2.hpp>

#include "engine/Log.h"

namespace platform {

// The page's canvas with a current WebGL2 context (what the renderer's
// OpenGL ES 3.0 calls become). The canvas's size on the page is the page's
// business (it fills the screen); its backing store follows that size times
// the device's pixel ratio, up to `maxPixelRatio`: a phone at three device
// pixels to the CSS pixel fills 2.25 times the pixels of two for a picture
// that looks the same at arm's length, and pays for each of them in battery.
class WebCanvas {
 public:
  // The ratio's bound unless the player asks for the screen's own.
  static constexpr double kDefaultMaxPixelRatio = 2.0;

  // nullptr and a log line when the browser gives no WebGL2 context.
  // `maxPixelRatio` 0: the device's ratio, however high.
  static std::unique_ptr<WebCanvas> Open(engine::Log& log, std::string selector, double maxPixelRatio);
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Sizes the backing store to the canvas's CSS size times the pixel ratio
  // (bounded);
  // true when that changed the size. Called every frame: a rotation or a
  // zoom changes the ratio or the size without a resize event in some
  // browsers, and an orientation change reports its new size late.
  bool FollowPageSize();
  glm::vec2 CssSize() const { return _cssSize; }
  glm::ivec2 PixelSize() const { return _pixelSize; }
  // "WebGL 2.0 (OpenGL ES 3.0 Chromium) on ..."
  const std::string& Description() const { return _description; }
  // Whether shaders build on the browser's own threads, asked when done
  // without waiting (KHR_parallel_shader_compile).
  bool ParallelShaderCompile() const { return _parallelShaderCompile; }

 private:
  WebCanvas(std::string selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, double maxPixelRatio);

  std::string _selector;
  double _maxPixelRatio;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context;
  glm::vec2 _cssSize{0.0f};
  glm::ivec2 _pixelSize{0};
  std::string _description;
  bool _parallelShaderCompile = false;
};

}  // namespace platform
