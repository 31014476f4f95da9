#include "render/TextLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Log.h"

namespace {

// A file that cannot be opened gives an empty vector and no error, because the iterators of a
// failed stream are at the end from the start.
std::vector<std::uint8_t> ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::CapturedLog log;
    const auto regular = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const auto bold = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    atlas = new render::FontAtlas(render::FontAtlas::Build(log, regular, bold).value());
  }
  static void TearDownTestSuite() { delete atlas; }

  // The horizontal extent of the laid-out glyphs' ink, without the margin
  // of the distance field around each glyph.
  static std::pair<float, float> Extent(const std::vector<render::PlacedGlyph>& glyphs, float size) {
    // The padding is counted in atlas pixels, at kEmPixels to the em, so it is scaled to the text
    // size before it is taken off the corners.
    const float pad = render::FontAtlas::kPadding * size / render::FontAtlas::kEmPixels;
    // The limits start inverted so that the first glyph replaces both. With no glyphs they come
    // back unchanged, as a large negative width.
    float low = 1e9f, high = -1e9f;
    for (const auto& glyph : glyphs) {
      low = std::min(low, glyph.min.x + pad);
      high = std::max(high, glyph.max.x - pad);
    }
    return {low, high};
  }

  static render::FontAtlas* atlas;
  render::TextLayout layout;
  // Tests lay out several times into this one list and then count it, so a layout must replace
  // what the last one left.
  std::vector<render::PlacedGlyph> glyphs;
};

render::FontAtlas* TextLayoutTest::atlas = nullptr;

TEST_F(TextLayoutTest, TheAtlasHoldsBothFacesWithDistinctGlyphs) {
  for (bool bold : {false, true}) {
    const render::FontFace& face = atlas->Face(bold);
    for (int c = 33; c < 127; ++c) {
      const render::Glyph& glyph = face.glyphs[static_cast<std::size_t>(face.GlyphIndex(c))];
      EXPECT_EQ(glyph.codepoint, c);
      EXPECT_GT(glyph.size.x, 0) << static_cast<char>(c);
    }
    // The field is inside-high: the middle of an 'l' lies well inside.
    const render::Glyph& l = face.glyphs[static_cast<std::size_t>(face.GlyphIndex('l'))];
    const glm::ivec2 centre = l.atlasPosition + l.size / 2;
    const std::size_t middle = static_cast<std::size_t>(centre.y) * static_cast<std::size_t>(atlas->Width()) +
                               static_cast<std::size_t>(centre.x);
    EXPECT_GT(atlas->Pixels()[middle], render::FontAtlas::kEdgeValue);
  }
  EXPECT_GT(atlas->Face(true).glyphs[static_cast<std::size_t>(atlas->Face(true).GlyphIndex('m'))].advance,
            atlas->Face(false).glyphs[static_cast<std::size_t>(atlas->Face(false).GlyphIndex('m'))].advance);
}

TEST_F(TextLayoutTest, UnknownCharactersShowAsQuestionMarks) {
  const render::FontFace& face = atlas->Face(false);
  // A Chinese character, which falls back to the question mark's glyph.
  EXPECT_EQ(face.GlyphIndex(0x4E2D), face.GlyphIndex('?'));
  EXPECT_EQ(face.GlyphIndex(0x00D7), face.GlyphIndex(0x00D7));
  EXPECT_NE(face.GlyphIndex(0x00D7), face.GlyphIndex('?'));
  // The literal is split because a hex escape takes every hex digit after it, so an unbroken
  // "\xffb" would swallow the 'b'. The byte 0xFF never occurs in valid UTF-8.
  layout.Layout(*atlas,
                "a\xff"
                "b",
                {}, {0, 0}, {400, 100}, glyphs);  // a broken byte
  EXPECT_EQ(glyphs.size(), 3u);
}

TEST_F(TextLayoutTest, AlignsLinesInTheRectangle) {
  render::TextLayoutStyle style;
  style.size = 40.0f;
  style.align = render::TextAlign::Center;
  layout.Layout(*atlas, "Deskwork", style, {0, 0}, {1000, 100}, glyphs);
  auto [low, high] = Extent(glyphs, style.size);
  EXPECT_NEAR((low + high) * 0.5f, 500.0f, 4.0f);
  const float width = high - low;

  style.align = render::TextAlign::Left;
  layout.Layout(*atlas, "Deskwork", style, {100, 0}, {1000, 100}, glyphs);
  EXPECT_NEAR(Extent(glyphs, style.size).first, 100.0f, 4.0f);
  style.align = render::TextAlign::Right;
  layout.Layout(*atlas, "Deskwork", style, {0, 0}, {1000, 100}, glyphs);
  EXPECT_NEAR(Extent(glyphs, style.size).second, 1000.0f, 4.0f);

  // Twice the size, twice the width: one field serves every scale.
  style.size = 80.0f;
  // The style still aligns right, but the width is the same wherever the line stands, so it can be
  // held against the centred one at size 40.
  layout.Layout(*atlas, "Deskwork", style, {0, 0}, {1000, 100}, glyphs);
  EXPECT_NEAR(Extent(glyphs, style.size).second - Extent(glyphs, style.size).first, 2.0f * width, 2.0f);
}

TEST_F(TextLayoutTest, PlacesTheBlockVertically) {
  render::TextLayoutStyle style;
  style.size = 40.0f;
  style.verticalAlign = render::TextVerticalAlign::Top;
  layout.Layout(*atlas, "H", style, {0, 0}, {200, 200}, glyphs);
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_LT(glyphs[0].max.y, 200.0f);
  EXPECT_GT(glyphs[0].max.y, 180.0f);
  style.verticalAlign = render::TextVerticalAlign::Middle;
  layout.Layout(*atlas, "H", style, {0, 0}, {200, 200}, glyphs);
  // The capital sits about on the middle line (the pad of the field aside).
  EXPECT_NEAR((glyphs[0].min.y + glyphs[0].max.y) * 0.5f, 100.0f, 6.0f);
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndAtLineBreaks) {
  render::TextLayoutStyle style;
  style.size = 40.0f;
  style.align = render::TextAlign::Left;
  style.wrap = true;
  layout.Layout(*atlas, "Hire new staff", style, {0, 0}, {200, 400}, glyphs);
  // Spaces give no glyph, so 4 + 3 + 5 letters make 12, with 'n' at index 4 and 's' at 7. The line
  // step below is DejaVu's line height of about 1.164 em times the size 40, or 46.6.
  ASSERT_EQ(glyphs.size(), 12u);
  // "Hire" and "new" fit on the first line; "staff" starts the second, a
  // line lower ('n' and 's' have the same height) and at the left edge.
  EXPECT_NEAR(glyphs[4].max.y - glyphs[7].max.y, 46.6f, 1.0f);
  EXPECT_NEAR(glyphs[7].min.x, glyphs[0].min.x, 4.0f);
  EXPECT_LE(Extent(glyphs, style.size).second, 200.0f);

  style.wrap = false;
  layout.Layout(*atlas, "Hire new staff", style, {0, 0}, {200, 400}, glyphs);
  // Without wrapping the line runs on past the rectangle's right edge at 200, and the glyphs out
  // there are still placed.
  EXPECT_GT(Extent(glyphs, style.size).second, 220.0f);
  // A line break in the text counts even with wrapping off, and gives no glyph itself: three
  // letters and the digit make four.
  layout.Layout(*atlas, "Lvl\n2", style, {0, 0}, {200, 400}, glyphs);
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_LT(glyphs[3].max.y, glyphs[0].min.y);
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
  render::TextLayoutStyle style;
  style.size = 100.0f;
  style.align = render::TextAlign::Left;
  layout.Layout(*atlas, "AV", style, {0, 0}, {1000, 200}, glyphs);
  const float kerned = glyphs[1].min.x - glyphs[0].min.x;
  const render::FontFace& face = atlas->Face(false);
  const float advance =
      face.glyphs[static_cast<std::size_t>(face.GlyphIndex('A'))].advance * style.size / render::FontAtlas::kEmPixels;
  // A glyph's left edge includes its own offset, so without kerning the two edges would lie one
  // advance plus this difference apart. The padding is the same on both and cancels out.
  const float offsetV = face.glyphs[static_cast<std::size_t>(face.GlyphIndex('V'))].offset.x -
                        face.glyphs[static_cast<std::size_t>(face.GlyphIndex('A'))].offset.x;
  EXPECT_LT(kerned, advance + offsetV * style.size / render::FontAtlas::kEmPixels - 1.0f);
}

}  // namespace
