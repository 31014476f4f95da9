#include "render/RendererAssets.h"

#include <utility>

namespace render {

RendererAssets RendererAssets::Make(FontAtlas atlas) {
  RendererAssets assets{std::move(atlas), {}, {}};
  // The smaller levels are averaged here rather than by glGenerateMipmap,
  // which a software driver does by compiling and running shaders of its
  // own: there that took longer than the rest of the renderer's start-up.
  GrayImage level = HalfSize(assets.atlas.Pixels(), {assets.atlas.Width(), assets.atlas.Height()});
  for (;;) {
    const bool last = level.size == glm::ivec2(1);
    assets.atlasLevels.push_back(std::move(level));
    if (last) break;
    level = HalfSize(assets.atlasLevels.back().pixels, assets.atlasLevels.back().size);
  }
  for (int p = 0; p < engine::kPrimitiveCount; ++p)
    assets.meshes[static_cast<std::size_t>(p)] = BuildPrimitiveMesh(static_cast<engine::Primitive>(p));
  return assets;
}

}  // namespace render
