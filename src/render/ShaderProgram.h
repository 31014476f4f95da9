#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "render/GlObject.h"

namespace render {

// A linked GLSL ES 3.00 program. Building one logs the compiler's own words
// when a stage fails, so a driver that rejects a shader says why.
class ShaderProgram {
 public:
  static std::optional<ShaderProgram> Build(engine::Log& log, std::string_view name, std::string_view vertexSource,
                                            std::string_view fragmentSource);

  GLuint Id() const { return _program.Name(); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_program.Name(), name); }

 private:
  explicit ShaderProgram(GlProgram program) : _program(std::move(program)) {}
  GlProgram _program;
};

}  // namespace render
