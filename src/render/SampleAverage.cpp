#include "render/SampleAverage.h"

#include "render/MultisampleStorage.h"

namespace render {
namespace {

// One triangle over the whole viewport: (-1,-1), (3,-1), (-1,3).
constexpr const char* kVertex = R"(#version 310 es
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 310 es
precision highp float;
uniform highp sampler2DMS u_frame;
uniform int u_samples;
out vec4 o_color;
void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  vec4 sum = vec4(0.0);
  for (int i = 0; i < u_samples; ++i) sum += texelFetch(u_frame, texel, i);
  o_color = sum * (1.0 / float(u_samples));
}
)";

}  // namespace

std::optional<SampleAverage> SampleAverage::Build(engine::Log& log) {
  auto program = ShaderProgramBuild::Start("sample average", kVertex, kFragment).Finish(log);
  if (!program) return std::nullopt;
  return SampleAverage(std::move(*program));
}

SampleAverage::SampleAverage(ShaderProgram program)
    : _program(std::move(program)), _samplesUniform(_program.Uniform("u_samples")), _noVertices(MakeVertexArray()) {
  glUseProgram(_program.Id());
  glUniform1i(_program.Uniform("u_frame"), 0);
}

void SampleAverage::Draw(GLuint texture, int samples) const {
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(_program.Id());
  glUniform1i(_samplesUniform, samples);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(kTexture2DMultisample, texture);
  glBindVertexArray(_noVertices.Name());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(kTexture2DMultisample, 0);
}

}  // namespace render
