#include "render/ShaderProgramBuild.h"

#include <vector>

namespace render {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GlShader StartStage(GLenum stage, std::string_view source) {
  GlShader shader(glCreateShader(stage));
  const GLchar* text = source.data();
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader.Name(), 1, &text, &length);
  glCompileShader(shader.Name());
  return shader;
}

}  // namespace

ShaderProgramBuild ShaderProgramBuild::Start(std::string_view name, std::string_view vertexSource,
                                             std::string_view fragmentSource) {
  GlShader vertex = StartStage(GL_VERTEX_SHADER, vertexSource);
  GlShader fragment = StartStage(GL_FRAGMENT_SHADER, fragmentSource);
  GlProgram program(glCreateProgram());
  glAttachShader(program.Name(), vertex.Name());
  glAttachShader(program.Name(), fragment.Name());
  glLinkProgram(program.Name());
  return ShaderProgramBuild(name, std::move(vertex), std::move(fragment), std::move(program));
}

ShaderProgramBuild::ShaderProgramBuild(std::string_view name, GlShader vertex, GlShader fragment, GlProgram program)
    : _name(name), _vertex(std::move(vertex)), _fragment(std::move(fragment)), _program(std::move(program)) {}

bool ShaderProgramBuild::Done() const {
  // KHR_parallel_shader_compile's query (GLES2/gl2ext.h).
  constexpr GLenum kCompletionStatus = 0x91B1;
  GLint done = GL_FALSE;
  glGetProgramiv(_program.Name(), kCompletionStatus, &done);
  return done == GL_TRUE;
}

std::optional<ShaderProgram> ShaderProgramBuild::Finish(engine::Log& log) {
  GLint linked = GL_FALSE;
  glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
  // The program keeps its compiled stages alive; their names can go either way.
  if (linked == GL_TRUE) return ShaderProgram(std::move(_program));
  bool stageFailed = false;
  for (const GlShader* shader : {&_vertex, &_fragment}) {
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader->Name(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) continue;
    log.Error("render: the " + _name + (shader == &_vertex ? " vertex" : " fragment") +
              " shader does not compile: " + InfoLog(shader->Name(), false));
    stageFailed = true;
  }
  if (!stageFailed) log.Error("render: the " + _name + " shaders do not link: " + InfoLog(_program.Name(), true));
  return std::nullopt;
}

}  // namespace render
