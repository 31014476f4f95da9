#pragma once
#include <optional>

#include "engine/Log.h"
#include "render/GlObject.h"
#include "render/ShaderProgram.h"
#include "render/ShaderProgramBuild.h"

namespace render {

// Resolves a multisampled texture into the bound framebuffer with a shader
// of our own: each pixel is the mean of its samples, summed in order and
// scaled once, as the driver's own resolve gives it. A driver such as Mesa's
// builds its resolve shader on the first glBlitFramebuffer of every process,
// which held up the first frame for longer than drawing it; ours comes from
// the shader cache like every other program of the renderer.
class SampleAverage {
 public:
  // Nothing (and the compiler's words in the log) where the context has no
  // GLSL ES 3.10.
  static std::optional<SampleAverage> Build(engine::Log& log);

  // Covers the viewport with the mean of `texture`'s `samples` samples.
  void Draw(GLuint texture, int samples) const;

 private:
  explicit SampleAverage(ShaderProgram program);

  ShaderProgram _program;
  GLint _samplesUniform;
  GlVertexArray _noVertices;  // the triangle comes from gl_VertexID alone
};

}  // namespace render
