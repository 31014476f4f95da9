/*
 * Checks that a font atlas written to bytes reads back equal, and that damaged bytes are refused
 * with one logged reason. The fonts, the atlas built from them and its bytes are made once for the
 * suite and shared through static pointers. The tests must leave them as they are, so each damaged
 * case works on its own copy of the bytes.
 */
#include "render/FontAtlasFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/sdl/DesktopFonts.h"

namespace {

class FontAtlasFileTest : public ::testing::Test {
 protected:
  // Each step feeds the next: the fonts build the atlas, and the atlas is written to the bytes
  // that both tests start from.
  static void SetUpTestSuite() {
    engine::CapturedLog log;
    fonts = new platform::DesktopFonts(platform::DesktopFonts::Load(log).value());
    atlas = new render::FontAtlas(render::FontAtlas::Build(log, fonts->regular, fonts->bold).value());
    file = new std::vector<std::uint8_t>(render::FontAtlasFile::Write(*atlas));
  }
  static void TearDownTestSuite() {
    delete fonts;
    delete atlas;
    delete file;
  }
  static platform::DesktopFonts* fonts;
  static render::FontAtlas* atlas;
  static std::vector<std::uint8_t>* file;
};

platform::DesktopFonts* FontAtlasFileTest::fonts = nullptr;
render::FontAtlas* FontAtlasFileTest::atlas = nullptr;
std::vector<std::uint8_t>* FontAtlasFileTest::file = nullptr;

// Compares for exact equality, since storing a number must not round it. The ASSERT on the glyph
// count leaves this function on a mismatch, which keeps the loop from indexing past the shorter
// list.
void ExpectSameFace(const render::FontFace& read, const render::FontFace& built) {
  EXPECT_EQ(read.ascent, built.ascent);
  EXPECT_EQ(read.descent, built.descent);
  EXPECT_EQ(read.lineGap, built.lineGap);
  ASSERT_EQ(read.glyphs.size(), built.glyphs.size());
  for (std::size_t i = 0; i < built.glyphs.size(); ++i) {
    SCOPED_TRACE(built.glyphs[i].codepoint);
    EXPECT_EQ(read.glyphs[i].codepoint, built.glyphs[i].codepoint);
    EXPECT_EQ(read.glyphs[i].atlasPosition, built.glyphs[i].atlasPosition);
    EXPECT_EQ(read.glyphs[i].size, built.glyphs[i].size);
    EXPECT_EQ(read.glyphs[i].offset, built.glyphs[i].offset);
    EXPECT_EQ(read.glyphs[i].advance, built.glyphs[i].advance);
  }
  EXPECT_EQ(read.kerning, built.kerning);
  EXPECT_EQ(read.asciiIndex, built.asciiIndex);
  // U+2026, the ellipsis, lies outside ASCII, so this tries a lookup that the asciiIndex
  // comparison does not cover.
  EXPECT_EQ(read.GlyphIndex(0x2026), built.GlyphIndex(0x2026));
}

}  // namespace

TEST_F(FontAtlasFileTest, AnAtlasReadBackIsTheAtlasThatWasWritten) {
  engine::CapturedLog log;
  const std::optional<render::FontAtlas> read = render::FontAtlasFile::Read(log, *file);
  ASSERT_TRUE(read) << (log.Texts().empty() ? "" : log.Texts().back());
  EXPECT_EQ(read->Width(), atlas->Width());
  EXPECT_EQ(read->Height(), atlas->Height());
  EXPECT_EQ(read->Pixels(), atlas->Pixels());
  ExpectSameFace(read->Face(false), atlas->Face(false));
  ExpectSameFace(read->Face(true), atlas->Face(true));
  // Most pairs do not kern: the file keeps only the others.
  EXPECT_LT(file->size(), atlas->Pixels().size() + 40000);
}

TEST_F(FontAtlasFileTest, ADamagedFileIsRefusedWithItsReason) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string reason;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, "not an atlas file"});
  cases.push_back({"a font file", fonts->regular, "not an atlas file"});
  cases.push_back({"cut short", {file->begin(), file->end() - 1}, "cut short"});
  std::vector<std::uint8_t> longer = *file;
  longer.push_back(0);
  cases.push_back({"too long", longer, "it runs on past its pixels"});
  std::vector<std::uint8_t> otherEm = *file;
  // Byte 16 is 8 + 2 * 4, the start of the third of the header's five 4-byte fields. Flipping a
  // bit changes the value whatever it was.
  otherEm[16] ^= 0x01;  // the em size's lowest byte
  cases.push_back({"other em size", otherEm, "made with other field settings"});
  std::vector<std::uint8_t> hugeCount = *file;
  // The regular face's glyph count follows the header (8 + 5 * 4 bytes) and its three line metrics.
  hugeCount[8 + 20 + 12 + 3] = 0x7F;
  cases.push_back({"a huge glyph count", hugeCount, "too many glyphs"});
  std::vector<std::uint8_t> outside = *file;
  // Byte 51: the count ends at 43, the glyph's first four bytes end at 47, and its x takes 48 to
  // 51 with the highest byte last.
  outside[8 + 20 + 12 + 4 + 4 + 3] = 0x40;  // the first glyph's atlas x, far to the right
  cases.push_back({"a glyph outside", outside, "a glyph lies outside the atlas"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new log for each case, so the single line found must be about these bytes.
    engine::CapturedLog log;
    EXPECT_FALSE(render::FontAtlasFile::Read(log, c.bytes));
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_EQ(log.Texts()[0], "render: the font atlas file cannot be used: " + c.reason);
  }
}
