#pragma once
#include <array>
#include <vector>

#include "engine/model/Primitive.h"
#include "render/FontAtlas.h"
#include "render/HalfSizeImage.h"
#include "render/PrimitiveMesh.h"

namespace render {

// Everything the renderer sends to the GPU once, worked out with no GL
// context: the font atlas with the smaller levels of its mipmap, and one
// mesh per primitive. A browser gives its context only after a while; the
// page makes these meanwhile, so that the context finds only GL calls left.
struct RendererAssets {
  static RendererAssets Make(FontAtlas atlas);

  FontAtlas atlas;
  // The atlas halved again and again, from half its size down to one pixel.
  std::vector<GrayImage> atlasLevels;
  std::array<PrimitiveMesh, engine::kPrimitiveCount> meshes;
};

}  // namespace render
