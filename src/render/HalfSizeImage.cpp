#include "render/HalfSizeImage.h"

#include <glm/common.hpp>

namespace render {

GrayImage HalfSize(std::span<const std::uint8_t> pixels, glm::ivec2 size) {
  GrayImage half;
  half.size = glm::max(size / 2, glm::ivec2(1));
  half.pixels.resize(static_cast<std::size_t>(half.size.x) * static_cast<std::size_t>(half.size.y));
  const auto at = [&](int x, int y) {
    return static_cast<unsigned>(
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)]);
  };
  for (int y = 0; y < half.size.y; ++y)
    for (int x = 0; x < half.size.x; ++x) {
      // An odd width or height leaves one column or row over at the end: it
      // joins the last block.
      const int right = x + 1 == half.size.x ? size.x - 1 : 2 * x + 1;
      const int bottom = y + 1 == half.size.y ? size.y - 1 : 2 * y + 1;
      unsigned sum = 0, count = 0;
      for (int sy = 2 * y; sy <= bottom; ++sy)
        for (int sx = 2 * x; sx <= right; ++sx) {
          sum += at(sx, sy);
          ++count;
        }
      half.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(half.size.x) + static_cast<std::size_t>(x)] =
          static_cast<std::uint8_t>((sum + count / 2) / count);
    }
  return half;
}

}  // namespace render
