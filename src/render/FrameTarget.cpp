#include "render/FrameTarget.h"

#include <algorithm>
#include <string>

namespace render {
namespace {

// The window framebuffer's colour format, as a multisampled buffer must
// match it to be resolved into it; 0 when it is none we can match.
GLenum WindowColorFormat() {
  GLint red = 0, green = 0, blue = 0, alpha = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE, &green);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, &blue);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
  // Eight bits per colour with alpha 8 gives GL_RGBA8 and with alpha 0 GL_RGB8; ten bits per
  // colour falls through to 0, which makes the constructor turn multisampling off.
  if (red == 8 && green == 8 && blue == 8) return alpha == 8 ? GL_RGBA8 : alpha == 0 ? GL_RGB8 : 0;
  if (red == 5 && green == 6 && blue == 5 && alpha == 0) return GL_RGB565;
  return 0;
}

}  // namespace

FrameTarget::FrameTarget(engine::Log& log, int wantedSamples, MultisampleStorage multisampleStorage,
                         FramebufferCheck check)
    : _log(&log), _check(check), _multisampleStorage(multisampleStorage) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  _colorFormat = WindowColorFormat();
  _samples = _colorFormat == 0 ? 0 : std::min(wantedSamples, static_cast<int>(maxSamples));
  if (_samples < 2) {
    _samples = 0;
    _log->Info("render: no multisampling; edges rely on the shaders' smoothing");
  } else if (_multisampleStorage) {
    _average = SampleAverage::Build(log);
  }
}

void FrameTarget::Make(glm::ivec2 size) {
  _size = size;
  _framebuffer = MakeFramebuffer();
  _depth = MakeRenderbuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  if (_average) {
    _colorTexture = MakeTexture();
    glBindTexture(kTexture2DMultisample, _colorTexture.Name());
    _multisampleStorage(kTexture2DMultisample, _samples, _colorFormat, size.x, size.y, GL_TRUE);
    glBindTexture(kTexture2DMultisample, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, kTexture2DMultisample, _colorTexture.Name(), 0);
  } else {
    _color = MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, _color.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, _colorFormat, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color.Name());
  }
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
  // A driver may give more samples than asked for; the average takes them
  // all, from the first frame on. Only a context of our own resolves with
  // the average, and it answers at once, with no GPU process to wait for.
  if (_average) glGetIntegerv(GL_SAMPLES, &_samplesMade);
  _unchecked = _check == FramebufferCheck::Ask;
}

void FrameTarget::CheckMade() {
  _unchecked = false;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    _log->Error("render: the multisampled framebuffer is incomplete (status " + std::to_string(status) +
                "); drawing to the window directly");
    _samples = 0;
    _framebuffer.Reset();
    _color.Reset();
    _colorTexture.Reset();
    _depth.Reset();
  }
}

void FrameTarget::Begin(glm::ivec2 size) {
  if (_unchecked) CheckMade();
  if (_samples > 0 && size != _size) Make(size);
  glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _framebuffer.Name() : 0);
  glViewport(0, 0, size.x, size.y);
}

void FrameTarget::Resolve() {
  if (_samples == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (_average)
    _average->Draw(_colorTexture.Name(), _samplesMade);
  else
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Depth is not needed past this point: tell a tiled GPU not to store it.
  const GLenum discard[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, discard);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace render
