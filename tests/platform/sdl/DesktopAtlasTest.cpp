#include "platform/sdl/DesktopAtlas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TemporaryFolder.h"
#include "platform/sdl/DesktopFonts.h"
#include "render/FontAtlasFile.h"

namespace {

namespace fs = std::filesystem;

class DesktopAtlasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::CapturedLog log;
    const auto fonts = platform::DesktopFonts::Load(log).value();
    built = new render::FontAtlas(render::FontAtlas::Build(log, fonts.regular, fonts.bold).value());
  }
  static void TearDownTestSuite() { delete built; }

  fs::path Write(const std::vector<std::uint8_t>& bytes) const {
    const fs::path file = dir / "atlas.bin";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  static void ExpectTheBuiltAtlas(const std::optional<render::FontAtlas>& atlas) {
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Width(), built->Width());
    EXPECT_EQ(atlas->Height(), built->Height());
    EXPECT_EQ(atlas->Pixels(), built->Pixels());
  }

  static render::FontAtlas* built;
  const TemporaryFolder temporary;
  const fs::path& dir = temporary.Path();
};

render::FontAtlas* DesktopAtlasTest::built = nullptr;

TEST_F(DesktopAtlasTest, TheShippedFileIsLoadedQuietly) {
  engine::CapturedLog log;
  ExpectTheBuiltAtlas(platform::DesktopAtlas::Load(log, Write(render::FontAtlasFile::Write(*built))));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DesktopAtlasTest, WithoutAFileTheAtlasIsBuiltFromTheFontsAndTheLogSaysSo) {
  engine::CapturedLog log;
  ExpectTheBuiltAtlas(platform::DesktopAtlas::Load(log, std::nullopt));
  EXPECT_THAT(log.Texts(), testing::ElementsAre("deskwork: no prebuilt font atlas (fonts/atlas.bin in the program's "
                                                "data folder); building it from the fonts"));
}

TEST_F(DesktopAtlasTest, ADamagedOrUnreadableFileFallsBackToTheFontsWithItsReason) {
  engine::CapturedLog log;
  const fs::path damaged = Write({'n', 'o', 't', ' ', 'a', 'n', ' ', 'a', 't', 'l', 'a', 's'});
  ExpectTheBuiltAtlas(platform::DesktopAtlas::Load(log, damaged));
  EXPECT_THAT(log.Texts(),
              testing::ElementsAre("render: the font atlas file cannot be used: not an atlas file",
                                   "deskwork: building the font atlas from the fonts instead of " + damaged.string()));

  engine::CapturedLog folderLog;
  ExpectTheBuiltAtlas(platform::DesktopAtlas::Load(folderLog, dir));
  EXPECT_THAT(folderLog.Texts(), testing::ElementsAre("deskwork: cannot read the font atlas " + dir.string() +
                                                      "; building it from the fonts"));
}

}  // namespace
