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
// How the smaller programs made during play are waited for: Wait builds
// each in the frame that first needs it; Background, where the context has
// KHR_parallel_shader_compile switched on, draws with the full program
// until the driver is done with the smaller one, so that no frame waits.
enum class ShaderBuilds { Wait, Background };

class ShaderProgramBuild {
 public:
  static ShaderProgramBuild Start(std::string_view name, std::string_view vertexSource,
                                  std::string_view fragmentSource);

  // Whether the driver has finished the build, asked without waiting for
  // it: only where KHR_parallel_shader_compile is switched on.
  bool Done() const;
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
