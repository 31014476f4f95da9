#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace render {

// One byte a pixel, rows from the top.
struct GrayImage {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> pixels;
};

// The next smaller level of a mipmap chain: half the size (rounded down, at
// least one pixel) and each pixel the rounded mean of the 2x2 block above
// it; the last row or column of an odd size folds into its neighbour.
GrayImage HalfSize(std::span<const std::uint8_t> pixels, glm::ivec2 size);

}  // namespace render
