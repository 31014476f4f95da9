#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "render/GlObject.h"
#include "render/ShaderProgram.h"

namespace render {

// A program the driver compiles and links while the renderer goes on with
// its buffers and textures: nothing waits for the driver until Finish asks
// how the build went (a browser's GL answers every question only once its
// GPU side has caught up). Where the context has KHR_parallel_shader_compile
// switched on, the driver builds on threads of its own meanwhile.
class ShaderProgramBuild {
 public:
  static ShaderProgramBuild Start(std::string_view name, std::string_view vertexSource,
                                  std::string_view fragmentSource);

  // The linked program; logs the compiler's own words when a stage fails, so
  // a driver that rejects a shader says why, and gives nothing.
  std::optional<ShaderProgram> Finish(engine::Log& log);

 private:
  ShaderProgramBuild(std::string_view name, GlShader vertex, GlShader fragment, GlProgram program);

  std::string _name;
  GlShader _vertex;
  GlShader _fragment;
  GlProgram _program;
};

}  // namespace render
