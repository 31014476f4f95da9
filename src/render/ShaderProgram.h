#pragma once
#include <string>

#include "render/GlObject.h"

namespace render {

// A linked GLSL ES 3.00 program, made by a ShaderProgramBuild.
class ShaderProgram {
 public:
  GLuint Id() const { return _program.Name(); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_program.Name(), name); }

 private:
  friend class ShaderProgramBuild;
  explicit ShaderProgram(GlProgram program) : _program(std::move(program)) {}
  GlProgram _program;
};

}  // namespace render
