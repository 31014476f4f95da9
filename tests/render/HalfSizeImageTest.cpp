#include "render/HalfSizeImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(HalfSizeImageTest, EachPixelIsTheRoundedMeanOfItsBlock) {
  // 4 x 2: two blocks, the second's mean 2.5 rounds up.
  const render::GrayImage half = render::HalfSize(std::vector<std::uint8_t>{0, 4, 1, 2,  //
                                                                            8, 4, 3, 4},
                                                  {4, 2});
  EXPECT_EQ(half.size, glm::ivec2(2, 1));
  EXPECT_THAT(half.pixels, testing::ElementsAre(4, 3));
}

TEST(HalfSizeImageTest, AnOddLastColumnOrRowJoinsTheLastBlockDownToOnePixel) {
  // 3 x 3: one block of all nine pixels.
  const render::GrayImage half = render::HalfSize(std::vector<std::uint8_t>{9, 9, 0, 9, 9, 0, 0, 0, 0}, {3, 3});
  EXPECT_EQ(half.size, glm::ivec2(1, 1));
  EXPECT_THAT(half.pixels, testing::ElementsAre(4));
  // A single row stays one row high.
  const render::GrayImage row = render::HalfSize(std::vector<std::uint8_t>{10, 20, 30, 40, 50}, {5, 1});
  EXPECT_EQ(row.size, glm::ivec2(2, 1));
  EXPECT_THAT(row.pixels, testing::ElementsAre(15, 40));
}
