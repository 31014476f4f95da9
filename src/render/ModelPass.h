#pragma once
#include <array>
#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/Log.h"
#include "render/GlObject.h"
#include "render/Lighting.h"
#include "render/ModelBatch.h"
#include "render/PrimitiveMesh.h"
#include "render/ShaderProgram.h"
#include "render/ShaderProgramBuild.h"

namespace render {

// Draws a ModelBatch: one cached mesh per primitive, one instanced draw per
// primitive and pass, flat-shaded with one directional light and a sky /
// ground ambient.
class ModelPass {
 public:
  // The program's build, started apart so that the other pass's can start
  // beside it; Create finishes it once the meshes are sent.
  static ShaderProgramBuild StartShaders();
  static std::optional<ModelPass> Create(engine::Log& log, ShaderProgramBuild shaders,
                                         const std::array<PrimitiveMesh, engine::kPrimitiveCount>& meshes);

  // Sends this frame's instances; buffers only grow.
  void Upload(const ModelBatch& batch);
  // Returns the number of draw calls made.
  int DrawOpaque(const glm::mat4& viewProjection, const Lighting& lighting);
  int DrawTranslucent(const glm::mat4& viewProjection, const Lighting& lighting);

 private:
  struct Group {
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer instances;
    GLsizei indexCount = 0;
    GLsizeiptr instanceCapacity = 0;  // bytes
    GLsizei opaqueCount = 0;
    GLsizei translucentCount = 0;
  };
  explicit ModelPass(ShaderProgram program) : _program(std::move(program)) {}
  void Use(const glm::mat4& viewProjection, const Lighting& lighting);
  int Draw(const glm::mat4& viewProjection, const Lighting& lighting, bool translucent);

  ShaderProgram _program;
  std::array<Group, engine::kPrimitiveCount> _groups;
  GLint _viewProjection = -1, _towardsLight = -1, _lightColor = -1, _skyAmbient = -1, _groundAmbient = -1;
};

}  // namespace render
