#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/Log.h"
#include "render/FontAtlas.h"
#include "render/GlObject.h"
#include "render/HalfSizeImage.h"
#include "render/ShaderProgram.h"
#include "render/ShaderProgramBuild.h"
#include "render/UiBatch.h"
#include "render/UiShader.h"

namespace render {

// Draws UiBatch quads with the shape and text shader. Owns the font atlas
// texture. One vertex buffer per batch it is given (world and screen),
// grown as needed and reused. The program that draws every part of the
// shader is built at the start; each draw uses one built for only the parts
// its quads need, made the first time those parts come together.
class UiPass {
 public:
  // The program's build, started apart so that the other pass's can start
  // beside it; Create finishes it once the atlas is sent.
  static ShaderProgramBuild StartShaders();
  // `levels` are the atlas's smaller mipmap levels, from half its size down
  // to one pixel (RendererAssets).
  static std::optional<UiPass> Create(engine::Log& log, ShaderProgramBuild shaders, const FontAtlas& atlas,
                                      std::span<const GrayImage> levels, ShaderBuilds builds = ShaderBuilds::Wait);

  // Which of the pass's buffers a batch goes to.
  enum class Slot { World, Screen };
  void Upload(Slot slot, const UiBatch& batch);
  // Draws quads [first, first + count) of `batch`, uploaded to `slot`.
  // Returns the number of draw calls made (0 or 1).
  int Draw(Slot slot, const UiBatch& batch, std::size_t first, std::size_t count, const glm::mat4& matrix);

 private:
  struct Buffer {
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GLsizeiptr capacity = 0;  // bytes
  };
  struct Program {
    UiShaderParts parts;
    std::optional<ShaderProgram> own;  // none where the full one stands in
    GLuint id;
    GLint matrix;
  };
  struct Building {
    UiShaderParts parts;
    ShaderProgramBuild build;
  };
  UiPass(engine::Log& log, ShaderProgram full, ShaderBuilds builds);
  void EnsureQuadIndices(std::size_t quads);
  static Program Prepare(UiShaderParts parts, ShaderProgram program);
  // The program for these parts; the full one where a smaller one fails to build.
  const Program& ProgramFor(UiShaderParts parts);
  const Program& Remember(UiShaderParts parts, std::optional<ShaderProgram> built);

  engine::Log* _log;
  ShaderBuilds _builds;
  std::vector<Program> _programs;   // the full one first
  std::vector<Building> _building;  // ShaderBuilds::Background: started, not done yet
  GlTexture _atlas;
  GlBuffer _indices;
  std::size_t _indexedQuads = 0;
  Buffer _buffers[2];
};

}  // namespace render
