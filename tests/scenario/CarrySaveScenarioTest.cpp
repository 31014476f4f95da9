// Carrying a save between two devices through the settings panel, as the
// desktop does it: "Export save" copies the live save and writes it to a
// dated file in the documents folder; on the other device "Import save"
// reads the clipboard, asks, and starts over on the imported office, keeping
// the one it replaced as the backup. A text that is no save changes nothing.
// A save file dropped on the window (or named by --import) is offered the
// same way, on the settings panel it opens.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "platform/sdl/DesktopSaveTransfer.h"
#include "TemporaryFolder.h"
#include "platform/sdl/HeldClipboard.h"
#include "scenario/OfficeRun.h"

using namespace scenario;
using testing_support::HeldClipboard;

namespace {

constexpr const char* kStartingOver = "deskwork: starting over on the imported save";
// dump-ui writes a label's line breaks as \n.

// A device: its home with a documents folder, its clipboard and its way of carrying saves.
class Device {
 public:
  explicit Device(std::optional<std::string> clipboard = std::nullopt) : _clipboard(std::move(clipboard)) {
    std::filesystem::create_directories(_home / "Documents");
  }

  platform::DesktopSaveTransfer& Transfer() { return _transfer; }
  // A file in the device's home, with the text, offered as a drop.
  void Drop(const std::string& name, const std::string& text) {
    std::ofstream(_home / name, std::ios::binary) << text;
    DropPath(_home / name);
  }
  void DropPath(const std::filesystem::path& path) { _transfer.Offer(path); }
  const std::filesystem::path& Home() const { return _home; }
  HeldClipboard& Clipboard() { return _clipboard; }
  std::string File(const std::string& name) const { return TemporaryFolder::Contents(_home / "Documents" / name); }

 private:
  TemporaryFolder _folder;
  const std::filesystem::path _home = _folder.Path();
  HeldClipboard _clipboard;
  engine::ManualClock _clock{*engine::DateTime::FromParts(2024, 5, 1, 9, 30, 1, 0, engine::DateTimeKind::Local)};
  engine::Log _log;
  platform::DesktopSaveTransfer _transfer{_clipboard, _home / "Documents", _home, _clock, _log};
};

// Opens the settings and imports; the confirmation panel is looked at, then
// `answer` is tapped (none: the import asks nothing), and the office after it.
OfficeRun Import(const StoreFile& store, Device& device, const std::string& answer) {
  OfficeScript script;
  script.At(1.0, "tap SettingsButton").At(1.3, "tap ImportSaveButton").Look(1.5);
  if (!answer.empty()) script.At(1.6, "tap " + answer);
  script.Look(2.5).At(2.6, "quit");
  return Play(store, script, {.seconds = 3.0, .transfer = &device.Transfer()});
}

struct BadImportCase {
  const char* name;
  std::optional<std::string> clipboard;
  std::string message;
};

void PrintTo(const BadImportCase& c, std::ostream* out) { *out << c.name; }

class BadImportTest : public testing::TestWithParam<BadImportCase> {};

}  // namespace

TEST(CarrySaveScenarioTest, AnExportedFileImportedOnAnotherDeviceReplacesItsOfficeAndKeepsTheOldOneAsTheBackup) {
  Device desktop;
  const StoreFile desktopStore({.coins = 1234, .tasksDone = 56, .employees = {{.level = 2}, {}}});
  OfficeScript exporting;
  exporting.At(1.0, "tap SettingsButton").At(1.3, "tap ExportSaveButton").Look(1.5).At(1.6, "quit");
  const OfficeRun exported = Play(desktopStore, exporting, {.seconds = 2.0, .transfer = &desktop.Transfer()});
  EXPECT_EQ(exported.At(1.5).Text("SaveTransferMessage"),
            "Saved (and copied until you quit) as\\n~/Documents/deskwork-save-20240501-093001.json");
  const std::string file = desktop.File("deskwork-save-20240501-093001.json");
  EXPECT_EQ(desktop.Clipboard().held, file);
  const nlohmann::json document = nlohmann::json::parse(file);
  EXPECT_EQ(document["_coin"], 1234);
  EXPECT_EQ(document["_employees"][0]["_level"], 2);

  // The file's text reaches the other device's clipboard.
  Device phone(file);
  const StoreFile phoneStore({.coins = 5, .employees = {{}}});
  const OfficeRun imported = Import(phoneStore, phone, "ImportConfirmButton");
  const Look& asking = imported.At(1.5);
  ASSERT_TRUE(asking.Shows("ImportConfirmPanel"));
  EXPECT_EQ(asking.Text("ImportConfirmText"),
            "Coins: 1234   Tasks done: 56\\nFloor 1. This office is kept as a backup.");
  EXPECT_EQ(asking.Coins(), 5);

  const Look& after = imported.At(2.5);
  EXPECT_EQ(imported.Lines(kStartingOver), 1);
  EXPECT_EQ(after.Coins(), 1234);
  EXPECT_EQ(after.Text("CoinLabel"), "1234");
  EXPECT_EQ(after.Employee(0)["_level"], 2);
  EXPECT_TRUE(after.Shows("Desk1"));
  EXPECT_FALSE(after.Shows("ImportConfirmPanel"));
  EXPECT_FALSE(after.Shows("SettingsPanel"));  // a new start: every panel closed
  EXPECT_EQ(phoneStore.Saved()["_coin"], 1234);
  EXPECT_EQ(nlohmann::json::parse(phoneStore.Backup())["_coin"], 5);
}

TEST(CarrySaveScenarioTest, ACancelledImportChangesNothing) {
  Device desktop;
  const StoreFile source({.coins = 1234, .employees = {{}}});
  Play(source, OfficeScript().At(1.0, "tap SettingsButton").At(1.3, "tap ExportSaveButton").At(1.6, "quit"),
       {.seconds = 2.0, .transfer = &desktop.Transfer()});

  Device phone(desktop.Clipboard().held);
  const StoreFile phoneStore({.coins = 5, .employees = {{}}});
  const OfficeRun run = Import(phoneStore, phone, "ImportCancelButton");
  EXPECT_TRUE(run.At(1.5).Shows("ImportConfirmPanel"));
  EXPECT_FALSE(run.At(2.5).Shows("ImportConfirmPanel"));
  EXPECT_EQ(run.At(2.5).Text("SaveTransferMessage"), "Nothing was changed.");
  EXPECT_EQ(run.Lines(kStartingOver), 0);
  EXPECT_EQ(phoneStore.Saved()["_coin"], 5);
}

TEST_P(BadImportTest, ATextThatIsNoSaveChangesNothingAndSaysSo) {
  const BadImportCase& c = GetParam();
  Device phone(c.clipboard);
  const StoreFile store({.coins = 5, .employees = {{}}});
  const nlohmann::json before = store.Read();
  const OfficeRun run = Import(store, phone, "");
  EXPECT_FALSE(run.At(1.5).Shows("ImportConfirmPanel"));
  EXPECT_EQ(run.At(1.5).Text("SaveTransferMessage"), c.message);
  EXPECT_EQ(run.Lines(kStartingOver), 0);
  EXPECT_EQ(run.At(2.5).Coins(), 5);
  const nlohmann::json after = store.Read();
  EXPECT_EQ(nlohmann::json::parse(after["Profile"].get<std::string>())["_coin"], 5);
  // The backup is the launch's, the document stored before; nothing was set aside as unreadable.
  EXPECT_EQ(store.Backup(), before["Profile"].get<std::string>());
  EXPECT_FALSE(after.contains("Profile.unreadable"));
}

// Looks at the office just after a drop made before the run, confirms it
// when `confirm` says the game will ask, and looks again.
OfficeRun PlayAfterADrop(const StoreFile& store, Device& device, bool confirm) {
  OfficeScript script;
  script.Look(0.5);
  if (confirm) script.At(0.6, "tap ImportConfirmButton");
  script.Look(1.5).At(1.6, "quit");
  return Play(store, script, {.seconds = 2.0, .transfer = &device.Transfer()});
}

TEST(CarrySaveScenarioTest, ASaveFileDroppedOnTheWindowOpensTheSettingsAndAsksBeforeItReplacesTheOffice) {
  const StoreFile source({.coins = 1234, .tasksDone = 56, .employees = {{.level = 2}, {}}});
  Device desktop;
  desktop.Drop("carried.json", source.Read()["Profile"].get<std::string>());
  const StoreFile store({.coins = 5, .employees = {{}}});
  const OfficeRun run = PlayAfterADrop(store, desktop, true);
  const Look& asking = run.At(0.5);
  EXPECT_TRUE(asking.Shows("SettingsPanel"));
  ASSERT_TRUE(asking.Shows("ImportConfirmPanel"));
  EXPECT_EQ(asking.Text("ImportConfirmText"),
            "Coins: 1234   Tasks done: 56\\nFloor 1. This office is kept as a backup.");
  EXPECT_EQ(run.Lines(kStartingOver), 1);
  EXPECT_EQ(run.At(1.5).Coins(), 1234);
  EXPECT_EQ(nlohmann::json::parse(store.Backup())["_coin"], 5);
}

// What cannot be a save is not read (no regular file, far too large) or
// cannot be, and the panel says so; nothing changes, and nothing blocks.
TEST(CarrySaveScenarioTest, ADroppedFileThatIsNoSaveChangesNothingAndSaysSo) {
  Device desktop;
  std::filesystem::create_directories(desktop.Home() / "a folder");
  ASSERT_EQ(::mkfifo((desktop.Home() / "a pipe").c_str(), 0600), 0);
  const std::pair<std::string, std::function<void()>> drops[] = {
      {"a folder", [&] { desktop.DropPath(desktop.Home() / "a folder"); }},
      {"a pipe", [&] { desktop.DropPath(desktop.Home() / "a pipe"); }},
      {"no such file", [&] { desktop.DropPath(desktop.Home() / "gone.json"); }},
      {"too large",
       [&] { desktop.Drop("huge.json", std::string(platform::DesktopSaveTransfer::kLargestSave + 1, ' ')); }},
      {"not json", [&] { desktop.Drop("notes.txt", "Dear diary"); }},
  };
  for (const auto& [what, drop] : drops) {
    SCOPED_TRACE(what);
    drop();
    const StoreFile store({.coins = 5, .employees = {{}}});
    const OfficeRun run = PlayAfterADrop(store, desktop, false);
    EXPECT_TRUE(run.At(0.5).Shows("SettingsPanel"));
    EXPECT_FALSE(run.At(0.5).Shows("ImportConfirmPanel"));
    EXPECT_EQ(run.At(0.5).Text("SaveTransferMessage"), "That is not a save Deskwork can read.\\nNothing was changed.");
    EXPECT_EQ(run.Lines(kStartingOver), 0);
    EXPECT_EQ(store.Saved()["_coin"], 5);
  }
}

// The tutorial keeps the settings closed: a drop then is refused.
TEST(CarrySaveScenarioTest, ADropDuringTheTutorialIsLeftAlone) {
  const StoreFile source({.coins = 1234, .employees = {{}}});
  Device desktop;
  desktop.Drop("carried.json", source.Read()["Profile"].get<std::string>());
  const StoreFile firstLaunch = StoreFile::FirstLaunch();
  const OfficeRun run = PlayAfterADrop(firstLaunch, desktop, false);
  EXPECT_FALSE(run.At(0.5).Shows("SettingsPanel"));
  EXPECT_FALSE(run.At(0.5).Shows("ImportConfirmPanel"));
  EXPECT_EQ(run.Lines("A save to import came during the tutorial; it is left alone"), 1);
  EXPECT_EQ(run.Lines(kStartingOver), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CarrySaveScenarioTest, BadImportTest,
    testing::Values(
        BadImportCase{"CutOff", R"({"_coin":12)", "That is not a save Deskwork can read.\\nNothing was changed."},
        BadImportCase{"WrongType", R"({"_coin":"many"})",
                      "That is not a save Deskwork can read.\\nNothing was changed."},
        BadImportCase{"NotJson", "Dear diary", "That is not a save Deskwork can read.\\nNothing was changed."},
        BadImportCase{"EmptyClipboard", std::nullopt, "No save came in. Nothing was changed."}),
    [](const testing::TestParamInfo<BadImportCase>& info) { return std::string(info.param.name); });
