#include "platform/web/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include <emscripten/html5.h>

#include "render/GlApi.h"

namespace platform {
namespace {

std::string GlText(GLenum name) {
  // glGetString can return null, and a std::string cannot be built from that.
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "?";
}

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::Open(engine::Log& log, std::string selector, double maxPixelRatio) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // Opaque, and no multisampling of its own: the renderer draws into its own
  // multisampled target and resolves it into this one.
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  attributes.failIfMajorPerformanceCaveat = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
  if (context <= 0) {
    log.Error("deskwork: this browser gives no WebGL2 context (error " + std::to_string(context) + ")");
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  // Shaders then build on the browser's own threads while the renderer
  // sends its buffers; a browser without it builds them in turn.
  const bool parallel = emscripten_webgl_enable_extension(context, "KHR_parallel_shader_compile") == EM_TRUE;
  std::unique_ptr<WebCanvas> canvas(new WebCanvas(std::move(selector), context, maxPixelRatio));
  canvas->_parallelShaderCompile = parallel;
  canvas->_description = GlText(GL_VERSION) + " on " + GlText(GL_RENDERER);
  canvas->FollowPageSize();
  return canvas;
}

WebCanvas::WebCanvas(std::string selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, double maxPixelRatio)
    : _selector(std::move(selector)), _maxPixelRatio(maxPixelRatio), _context(context) {}

WebCanvas::~WebCanvas() { emscripten_webgl_destroy_context(_context); }

bool WebCanvas::FollowPageSize() {
  double width = 0.0, height = 0.0;
  emscripten_get_element_css_size(_selector.c_str(), &width, &height);
  const double device = emscripten_get_device_pixel_ratio();
  const double ratio = _maxPixelRatio > 0.0 ? std::min(device, _maxPixelRatio) : device;
  const glm::ivec2 pixels(std::max(1L, std::lround(width * ratio)), std::max(1L, std::lround(height * ratio)));
  _cssSize = glm::vec2(static_cast<float>(width), static_cast<float>(height));
  if (pixels == _pixelSize) return false;
  _pixelSize = pixels;
  emscripten_set_canvas_element_size(_selector.c_str(), pixels.x, pixels.y);
  return true;
}

}  // namespace platform
