/*
 * Compiles a vertex and a fragment shader and links them into a program, or logs the driver's
 * message and returns nothing. Build runs Compile for each stage and goes on to link only if both
 * gave a shader name. Both functions get their error text from InfoLog, which hides that GL
 * reports on shaders and programs through separate calls. A current GL context is needed
 * throughout.
 */
#include "render/ShaderProgram.h"

#include <vector>

namespace render {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the closing zero; a length of 0 still gets one zeroed byte, so
  // the string built below ends properly.
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(engine::Log& log, std::string_view name, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const GLchar* text = source.data();
  // The length is passed along because a string_view need not end in a zero.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  log.Error("render: the " + std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
            " shader does not compile: " + InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::optional<ShaderProgram> ShaderProgram::Build(engine::Log& log, std::string_view name,
                                                  std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertex = Compile(log, name, GL_VERTEX_SHADER, vertexSource);
  // Both stages compile before either is checked, so one run logs the errors of both.
  const GLuint fragment = Compile(log, name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex == 0 || fragment == 0) {
    // One of the names may be 0, which glDeleteShader ignores.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return std::nullopt;
  }
  GlProgram program(glCreateProgram());
  glAttachShader(program.Name(), vertex);
  glAttachShader(program.Name(), fragment);
  glLinkProgram(program.Name());
  // The program keeps the compiled stages alive; these names can go.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    log.Error("render: the " + std::string(name) + " shaders do not link: " + InfoLog(program.Name(), true));
    return std::nullopt;
  }
  return ShaderProgram(std::move(program));
}

}  // namespace render
