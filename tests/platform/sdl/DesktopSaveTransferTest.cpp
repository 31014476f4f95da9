#include "platform/sdl/DesktopSaveTransfer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "TemporaryFolder.h"
#include "platform/sdl/HeldClipboard.h"

namespace {

class DesktopSaveTransferTest : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(_documents); }

  static std::string Contents(const std::filesystem::path& path) { return TemporaryFolder::Contents(path); }

  platform::DesktopSaveTransfer Transfer() { return {_clipboard, _documents, _home, _clock, _log}; }

  TemporaryFolder _folder;
  const std::filesystem::path _home = _folder.Path();
  const std::filesystem::path _documents = _home / "Documents";
  testing_support::HeldClipboard _clipboard;
  engine::ManualClock _clock{*engine::DateTime::FromParts(2024, 5, 1, 9, 30, 15, 0, engine::DateTimeKind::Local, 120),
                             120};
  engine::CapturedLog _log;
};

}  // namespace

TEST_F(DesktopSaveTransferTest, ExportCopiesAndWritesADatedFileNamedInTheMessage) {
  platform::DesktopSaveTransfer transfer = Transfer();
  const engine::SaveTransfer::Exported exported = transfer.Export(R"({"_coin":5})");
  EXPECT_TRUE(exported.done);
  EXPECT_EQ(exported.message, "Saved (and copied until you quit) as\n~/Documents/deskwork-save-20240501-093015.json");
  EXPECT_EQ(Contents(_documents / "deskwork-save-20240501-093015.json"), R"({"_coin":5})");
  EXPECT_EQ(_clipboard.held, R"({"_coin":5})");

  // A second export in the same second leaves the first file as it was.
  EXPECT_EQ(transfer.Export(R"({"_coin":6})").message,
            "Saved (and copied until you quit) as\n~/Documents/deskwork-save-20240501-093015-2.json");
  EXPECT_EQ(Contents(_documents / "deskwork-save-20240501-093015.json"), R"({"_coin":5})");
  EXPECT_EQ(Contents(_documents / "deskwork-save-20240501-093015-2.json"), R"({"_coin":6})");
}

// The folder went away after start-up (an unmounted disk).
TEST_F(DesktopSaveTransferTest, AFolderThatTakesNoFileLeavesTheClipboardCopyAndSaysSo) {
  std::filesystem::remove_all(_documents);
  platform::DesktopSaveTransfer transfer = Transfer();
  const engine::SaveTransfer::Exported exported = transfer.Export("{}");
  EXPECT_TRUE(exported.done);
  EXPECT_EQ(exported.message, "Copied until you quit; no file could be written.");
  ASSERT_FALSE(_log.Lines().empty());
  EXPECT_EQ(_log.Lines().back().level, engine::LogLevel::Error);

  _clipboard.works = false;
  EXPECT_FALSE(transfer.Export("{}").done);
}

TEST_F(DesktopSaveTransferTest, ImportReadsTheClipboardAtOnce) {
  platform::DesktopSaveTransfer transfer = Transfer();
  std::optional<std::optional<std::string>> received;
  transfer.Import([&](std::optional<std::string> text) { received = std::move(text); });
  ASSERT_TRUE(received.has_value());
  EXPECT_FALSE(received->has_value());  // an empty clipboard brings nothing

  _clipboard.held = R"({"_coin":7})";
  transfer.Import([&](std::optional<std::string> text) { received = std::move(text); });
  EXPECT_EQ(*received, R"({"_coin":7})");
}

// An offered file reaches the game's listener, or waits for it; one that
// cannot be a save comes empty, with the reason on an error line.
TEST_F(DesktopSaveTransferTest, AnOfferedFileArrivesAsItsTextOrEmptyWithTheReason) {
  platform::DesktopSaveTransfer transfer = Transfer();
  std::ofstream(_home / "carried.json") << R"({"_coin":5})";
  transfer.Offer(_home / "carried.json");
  std::vector<std::optional<std::string>> arrived;
  auto listener = std::make_shared<int>();
  transfer.ListenForArrivals(listener, [&](std::optional<std::string> text) { arrived.push_back(std::move(text)); });
  ASSERT_EQ(arrived.size(), 1u);
  EXPECT_EQ(arrived[0], R"({"_coin":5})");
  EXPECT_EQ(_log.Lines().back().text, "A save to import came from " + (_home / "carried.json").string());

  transfer.Offer(_documents);
  ASSERT_EQ(arrived.size(), 2u);
  EXPECT_EQ(arrived[1], "");
  EXPECT_EQ(_log.Lines().back(),
            (engine::LogLine{engine::LogLevel::Error, "The save to import can't be read from " + _documents.string() +
                                                          ": it is no regular file"}));

  // A game that is gone (one that started over) hears nothing: the file waits for the next.
  listener.reset();
  transfer.Offer(_home / "carried.json");
  EXPECT_EQ(arrived.size(), 2u);
  std::optional<std::string> next;
  const auto nextListener = std::make_shared<int>();
  transfer.ListenForArrivals(nextListener, [&](std::optional<std::string> text) { next = std::move(text); });
  EXPECT_EQ(next, R"({"_coin":5})");
}
