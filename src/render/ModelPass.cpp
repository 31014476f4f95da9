#include "render/ModelPass.h"

#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_corner;
layout(location = 1) in vec3 a_direction;
layout(location = 2) in vec4 i_transform0;
layout(location = 3) in vec4 i_transform1;
layout(location = 4) in vec4 i_transform2;
layout(location = 5) in vec4 i_transform3;
layout(location = 6) in vec4 i_color;
layout(location = 7) in float i_radius;
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec4 v_color;
void main() {
  mat4 model = mat4(i_transform0, i_transform1, i_transform2, i_transform3);
  // Rounding keeps its world size however the part is stretched.
  vec3 size = max(vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz)), vec3(1e-6));
  float radius = min(i_radius, 0.5 * min(size.x, min(size.y, size.z)));
  vec3 rounding = radius / size;
  vec3 local = a_corner * (0.5 - rounding) + a_direction * rounding;
  vec4 world = model * vec4(local, 1.0);
  v_world = world.xyz;
  v_color = i_color;
  gl_Position = u_viewProjection * world;
}
)";

// A face looking up gets the full sky ambient, one looking down the ground ambient, and a wall
// half of each. The output colour is multiplied by alpha (0.8 at alpha 0.5 leaves as 0.4), so
// blending must not multiply it by the source alpha again.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
in vec3 v_world;
in vec4 v_color;
uniform vec3 u_towardsLight;
uniform vec3 u_lightColor;
uniform vec3 u_skyAmbient;
uniform vec3 u_groundAmbient;
out vec4 o_color;
void main() {
  // The face normal from screen derivatives: flat shading with no normals
  // in the meshes, right for any stretch of the part.
  vec3 normal = normalize(cross(dFdx(v_world), dFdy(v_world)));
  float diffuse = max(dot(normal, u_towardsLight), 0.0);
  vec3 ambient = mix(u_groundAmbient, u_skyAmbient, normal.y * 0.5 + 0.5);
  vec3 rgb = v_color.rgb * (ambient + u_lightColor * diffuse);
  o_color = vec4(rgb * v_color.a, v_color.a);
}
)";

void Attribute(GLuint location, GLint components, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(ModelInstance), BufferOffset(offset));
  glVertexAttribDivisor(location, 1);
}

// Points the per-instance attributes of the bound vertex array at the bound
// instance buffer, from the instance `first` on.
void PointInstances(std::size_t first) {
  // The offset is in bytes: starting at instance 3 skips 3 * 84 = 252.
  const std::size_t skip = first * sizeof(ModelInstance);
  // A mat4 attribute takes four locations, one per column, so the matrix fills 2 to 5.
  for (GLuint column = 0; column < 4; ++column)
    Attribute(2 + column, 4, skip + offsetof(ModelInstance, transform) + column * sizeof(glm::vec4));
  Attribute(6, 4, skip + offsetof(ModelInstance, color));
  Attribute(7, 1, skip + offsetof(ModelInstance, cornerRadius));
}

}  // namespace

ShaderProgramBuild ModelPass::StartShaders() { return ShaderProgramBuild::Start("model", kVertex, kFragment); }

std::optional<ModelPass> ModelPass::Create(engine::Log& log, ShaderProgramBuild shaders,
                                           const std::array<PrimitiveMesh, engine::kPrimitiveCount>& meshes) {
  std::array<Group, engine::kPrimitiveCount> groups;
  for (std::size_t p = 0; p < groups.size(); ++p) {
    Group& group = groups[p];
    const PrimitiveMesh& mesh = meshes[p];
    group.vertexArray = MakeVertexArray();
    group.vertices = MakeBuffer();
    group.indices = MakeBuffer();
    group.instances = MakeBuffer();
    group.indexCount = static_cast<GLsizei>(mesh.indices.size());
    glBindVertexArray(group.vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, group.vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), BufferOffset(offsetof(MeshVertex, corner)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), BufferOffset(offsetof(MeshVertex, direction)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, group.indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, group.instances.Name());
    PointInstances(0);
  }
  glBindVertexArray(0);

  auto program = shaders.Finish(log);
  if (!program) return std::nullopt;
  ModelPass pass(std::move(*program));
  pass._groups = std::move(groups);
  pass._viewProjection = pass._program.Uniform("u_viewProjection");
  pass._towardsLight = pass._program.Uniform("u_towardsLight");
  pass._lightColor = pass._program.Uniform("u_lightColor");
  pass._skyAmbient = pass._program.Uniform("u_skyAmbient");
  pass._groundAmbient = pass._program.Uniform("u_groundAmbient");
  return pass;
}

void ModelPass::Upload(const ModelBatch& batch) {
  for (int p = 0; p < engine::kPrimitiveCount; ++p) {
    Group& group = _groups[static_cast<std::size_t>(p)];
    const auto& opaque = batch.Opaque(static_cast<engine::Primitive>(p));
    const auto& translucent = batch.Translucent(static_cast<engine::Primitive>(p));
    // The counts are set before the empty group is skipped; otherwise a primitive that vanished
    // from the scene would be drawn with last frame's count.
    group.opaqueCount = static_cast<GLsizei>(opaque.size());
    group.translucentCount = static_cast<GLsizei>(translucent.size());
    const auto bytes = static_cast<GLsizeiptr>((opaque.size() + translucent.size()) * sizeof(ModelInstance));
    if (bytes == 0) continue;
    glBindBuffer(GL_ARRAY_BUFFER, group.instances.Name());
    if (bytes > group.instanceCapacity) {
      // Half as much again is reserved so that slow growth does not reallocate each frame: 10
      // instances need 840 bytes and get 1260, room for 15.
      group.instanceCapacity = bytes * 3 / 2;
      glBufferData(GL_ARRAY_BUFFER, group.instanceCapacity, nullptr, GL_DYNAMIC_DRAW);
    }
    const auto opaqueBytes = static_cast<GLsizeiptr>(opaque.size() * sizeof(ModelInstance));
    if (!opaque.empty()) glBufferSubData(GL_ARRAY_BUFFER, 0, opaqueBytes, opaque.data());
    if (!translucent.empty())
      glBufferSubData(GL_ARRAY_BUFFER, opaqueBytes, static_cast<GLsizeiptr>(translucent.size() * sizeof(ModelInstance)),
                      translucent.data());
  }
}

void ModelPass::Use(const glm::mat4& viewProjection, const Lighting& lighting) {
  // Uniform calls act on the program in use, so this has to come first.
  glUseProgram(_program.Id());
  glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  // The shader uses the dot product as a cosine, which needs unit length; the direction must not
  // be zero.
  glUniform3fv(_towardsLight, 1, glm::value_ptr(glm::normalize(lighting.towardsLight)));
  glUniform3fv(_lightColor, 1, glm::value_ptr(lighting.lightColor));
  glUniform3fv(_skyAmbient, 1, glm::value_ptr(lighting.skyAmbient));
  glUniform3fv(_groundAmbient, 1, glm::value_ptr(lighting.groundAmbient));
}

int ModelPass::DrawOpaque(const glm::mat4& viewProjection, const Lighting& lighting) {
  return Draw(viewProjection, lighting, false);
}

int ModelPass::DrawTranslucent(const glm::mat4& viewProjection, const Lighting& lighting) {
  return Draw(viewProjection, lighting, true);
}

// Blend and depth state stay as the caller set them; the flag only picks which range of each group
// is drawn.
int ModelPass::Draw(const glm::mat4& viewProjection, const Lighting& lighting, bool translucent) {
  Use(viewProjection, lighting);
  int draws = 0;
  for (Group& group : _groups) {
    const GLsizei count = translucent ? group.translucentCount : group.opaqueCount;
    if (count == 0) continue;
    glBindVertexArray(group.vertexArray.Name());
    // The see-through instances follow the opaque ones in the buffer; ES 3.0
    // has no base instance, so the attributes are pointed past them.
    glBindBuffer(GL_ARRAY_BUFFER, group.instances.Name());
    // With 10 opaque instances the attributes start 840 bytes in, at the first translucent one.
    if (translucent) PointInstances(static_cast<std::size_t>(group.opaqueCount));
    glDrawElementsInstanced(GL_TRIANGLES, group.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
    // The pointers are stored in the vertex array, and the opaque draw relies on them starting at
    // instance 0.
    if (translucent) PointInstances(0);
    ++draws;
  }
  glBindVertexArray(0);
  return draws;
}

}  // namespace render
