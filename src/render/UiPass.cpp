#include "render/UiPass.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "render/UiBatch.h"

namespace render {

ShaderProgramBuild UiPass::StartShaders() {
  return ShaderProgramBuild::Start("ui", UiVertexShader(), UiFragmentShader());
}

std::optional<UiPass> UiPass::Create(engine::Log& log, ShaderProgramBuild shaders, const FontAtlas& atlas,
                                     std::span<const GrayImage> levels, ShaderBuilds builds) {
  GlTexture texture = MakeTexture();
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.Pixels().data());
  GLint index = 1;
  for (const GrayImage& level : levels)
    glTexImage2D(GL_TEXTURE_2D, index++, GL_R8, level.size.x, level.size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                 level.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  auto program = shaders.Finish(log);
  if (!program) return std::nullopt;
  UiPass pass(log, std::move(*program), builds);
  pass._atlas = std::move(texture);

  pass._indices = MakeBuffer();
  for (Buffer& buffer : pass._buffers) {
    buffer.vertexArray = MakeVertexArray();
    buffer.vertices = MakeBuffer();
    glBindVertexArray(buffer.vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass._indices.Name());
    const GLsizei stride = sizeof(UiVertex);
    for (GLuint location = 0; location < 6; ++location) glEnableVertexAttribArray(location);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, local)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, params)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(UiVertex, color)));
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(UiVertex, color2)));
    glVertexAttribIPointer(5, 4, GL_UNSIGNED_BYTE, stride, BufferOffset(offsetof(UiVertex, kind)));
  }
  glBindVertexArray(0);
  return pass;
}

UiPass::UiPass(engine::Log& log, ShaderProgram full, ShaderBuilds builds) : _log(&log), _builds(builds) {
  _programs.push_back(Prepare(kAllUiShaderParts, std::move(full)));
}

UiPass::Program UiPass::Prepare(UiShaderParts parts, ShaderProgram program) {
  glUseProgram(program.Id());
  glUniform1i(program.Uniform("u_atlas"), 0);
  glUniform1f(program.Uniform("u_edge"), static_cast<float>(FontAtlas::kEdgeValue) / 255.0f);
  const GLuint id = program.Id();
  const GLint matrix = program.Uniform("u_matrix");
  return Program{parts, std::move(program), id, matrix};
}

const UiPass::Program& UiPass::ProgramFor(UiShaderParts parts) {
  for (const Program& program : _programs)
    if (program.parts == parts) return program;
  auto build = [parts] { return ShaderProgramBuild::Start("ui", UiVertexShader(), UiFragmentShader(parts)); };
  if (_builds == ShaderBuilds::Background) {
    // The full program draws the same picture meanwhile, only dearer.
    auto building =
        std::find_if(_building.begin(), _building.end(), [parts](const Building& b) { return b.parts == parts; });
    if (building == _building.end()) {
      _building.push_back(Building{parts, build()});
      return _programs[0];
    }
    if (!building->build.Done()) return _programs[0];
    auto built = building->build.Finish(*_log);
    _building.erase(building);
    return Remember(parts, std::move(built));
  }
  return Remember(parts, build().Finish(*_log));
}

const UiPass::Program& UiPass::Remember(UiShaderParts parts, std::optional<ShaderProgram> built) {
  // A driver that refuses the smaller program still draws with the full
  // one: remember that it does, so that it is asked only once.
  _programs.push_back(built ? Prepare(parts, std::move(*built))
                            : Program{parts, std::nullopt, _programs[0].id, _programs[0].matrix});
  return _programs.back();
}

// Writes two triangles per quad, offset by four vertices each time: quad 2 gives 8 9 10 and 8 10
// 11. The count doubles from 1024, so 1500 quads make room for 2048 and later batches up to that
// size need no rebuild.
void UiPass::EnsureQuadIndices(std::size_t quads) {
  if (quads <= _indexedQuads) return;
  std::size_t count = _indexedQuads == 0 ? 1024 : _indexedQuads;
  while (count < quads) count *= 2;
  std::vector<std::uint32_t> indices;
  indices.reserve(count * 6);
  for (std::uint32_t quad = 0; quad < count; ++quad)
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(quad * 4 + corner);
  // The element buffer is part of each vertex array's state: bind it through one.
  glBindVertexArray(_buffers[0].vertexArray.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  _indexedQuads = count;
}

void UiPass::Upload(Slot slot, const UiBatch& batch) {
  EnsureQuadIndices(batch.QuadCount());
  Buffer& buffer = _buffers[static_cast<int>(slot)];
  const auto bytes = static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(UiVertex));
  if (bytes == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer.vertices.Name());
  if (bytes > buffer.capacity) {
    // Half as much again leaves room to grow: 100 quads take 19200 bytes and reserve 28800, enough
    // for 150.
    buffer.capacity = bytes * 3 / 2;
    glBufferData(GL_ARRAY_BUFFER, buffer.capacity, nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, batch.Vertices().data());
}

int UiPass::Draw(Slot slot, const UiBatch& batch, std::size_t first, std::size_t count, const glm::mat4& matrix) {
  if (count == 0) return 0;
  const Program& program = ProgramFor(batch.Parts(first, count));
  glUseProgram(program.id);
  glUniformMatrix4fv(program.matrix, 1, GL_FALSE, glm::value_ptr(matrix));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _atlas.Name());
  glBindVertexArray(_buffers[static_cast<int>(slot)].vertexArray.Name());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                 BufferOffset(first * 6 * sizeof(std::uint32_t)));
  glBindVertexArray(0);
  return 1;
}

}  // namespace render
