#pragma once
#include <cstddef>
#include <optional>
#include <span>

#include <glm/mat4x4.hpp>

#include "engine/Log.h"
#include "render/FontAtlas.h"
#include "render/GlObject.h"
#include "render/HalfSizeImage.h"
#include "render/ShaderProgram.h"
#include "render/ShaderProgramBuild.h"
#include "render/UiBatch.h"

namespace render {

// Draws UiBatch quads with the shape and text shader. Owns the font atlas
// texture. One vertex buffer per batch it is given (world and screen),
// grown as needed and reused.
class UiPass {
 public:
  // The program's build, started apart so that the other pass's can start
  // beside it; Create finishes it once the atlas is sent.
  static ShaderProgramBuild StartShaders();
  // `levels` are the atlas's smaller mipmap levels, from half its size down
  // to one pixel (RendererAssets).
  static std::optional<UiPass> Create(engine::Log& log, ShaderProgramBuild shaders, const FontAtlas& atlas,
                                      std::span<const GrayImage> levels);

  // Which of the pass's buffers a batch goes to.
  enum class Slot { World, Screen };
  void Upload(Slot slot, const UiBatch& batch);
  // Draws quads [first, first + count) of the slot's batch. Returns the
  // number of draw calls made (0 or 1).
  int Draw(Slot slot, std::size_t first, std::size_t count, const glm::mat4& matrix);

 private:
  struct Buffer {
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GLsizeiptr capacity = 0;  // bytes
  };
  explicit UiPass(ShaderProgram program) : _program(std::move(program)) {}
  void EnsureQuadIndices(std::size_t quads);

  ShaderProgram _program;
  GlTexture _atlas;
  GlBuffer _indices;
  std::size_t _indexedQuads = 0;
  Buffer _buffers[2];
  GLint _matrix = -1;
};

}  // namespace render
