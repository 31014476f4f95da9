#pragma once
#include <optional>

#include <glm/vec2.hpp>

#include "engine/Log.h"
#include "render/GlObject.h"
#include "render/MultisampleStorage.h"
#include "render/SampleAverage.h"

namespace render {

// Where a frame is drawn: a multisampled framebuffer of the window's size,
// resolved into the window's own at the end. Rendering to our own target
// gives the same smooth model edges on every platform (an EGL pbuffer, a
// WebGL canvas) whatever the window's pixel format offers. Without
// multisampling (or with a window format it cannot resolve into) the frame
// goes straight to the window. Given glTexStorage2DMultisample, the samples
// live in a texture that SampleAverage resolves; otherwise in a renderbuffer
// that glBlitFramebuffer resolves.
// Whether buffers made are asked if they are complete. WebGL2 promises
// that these formats are at any sample count up to GL_MAX_SAMPLES, and
// asking makes a browser's page wait for its GPU process: most of half a
// second on a phone's first frames.
enum class FramebufferCheck { Ask, Trust };

class FrameTarget {
 public:
  FrameTarget(engine::Log& log, int wantedSamples, MultisampleStorage multisampleStorage,
              FramebufferCheck check = FramebufferCheck::Ask);

  // Binds the target for a frame of this size, (re)making its buffers when
  // the size changed. Buffers made in one frame are checked at the start of
  // the next (FramebufferCheck::Ask): asking whether they are complete waits for the driver to have
  // made them, which a browser's software GPU takes a tenth of a second
  // for, and a first frame should not wait for. A frame drawn into buffers
  // that turn out incomplete is lost; the frames after it go to the window.
  void Begin(glm::ivec2 size);
  // Copies the finished frame into the window's framebuffer and binds it.
  void Resolve();
  int Samples() const { return _samples; }

 private:
  void Make(glm::ivec2 size);
  void CheckMade();

  engine::Log* _log;
  int _samples = 0;
  GLint _samplesMade = 0;  // what the driver gave for _samples
  GLenum _colorFormat = GL_RGBA8;
  glm::ivec2 _size{0};
  FramebufferCheck _check;
  bool _unchecked = false;
  GlFramebuffer _framebuffer;
  MultisampleStorage _multisampleStorage;
  std::optional<SampleAverage> _average;
  GlRenderbuffer _color;
  GlTexture _colorTexture;  // instead of _color when _average resolves
  GlRenderbuffer _depth;
};

}  // namespace render
