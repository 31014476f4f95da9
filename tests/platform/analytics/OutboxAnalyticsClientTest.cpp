#include "platform/analytics/OutboxAnalyticsClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TemporaryFolder.h"
#include "game/domain/Profile.h"

namespace {

class OutboxAnalyticsClientTest : public testing::Test {
 protected:
  // A missing file gives an empty list. A last line without a line end is returned like any other,
  // so this cannot tell whether the file ends with one.
  std::vector<std::string> Lines() const {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
  // The literal .0 matches how the client writes its float amounts: 150 becomes 150.0.
  static std::string Resource(const std::string& flowType, int amount) {
    return R"({"event":"resource","flowType":")" + flowType + R"(","currency":"Coin","amount":)" +
           std::to_string(amount) + R"(.0,"itemType":"Coin","itemId":"Coin"})";
  }
  static std::string Source(int amount) { return Resource("source", amount); }
  // Goes straight to the client without a Profile. The tests give each event a different amount,
  // so the amount shows which lines survived and in what order.
  static void Earn(engine::GameAnalyticsClient& client, int amount) {
    client.NewResourceEvent(engine::ResourceFlowType::Source, "Coin", static_cast<float>(amount), "Coin", "Coin");
  }

  const TemporaryFolder temporary;
  const std::filesystem::path folder = temporary.Path();
  const std::filesystem::path path = folder / "deskwork" / "analytics-outbox.jsonl";
  engine::CapturedLog log;
};

TEST_F(OutboxAnalyticsClientTest, EveryEventOfTheGameIsOneJsonLine) {
  platform::OutboxAnalyticsClient outbox(path, log);
  outbox.Initialize();
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{"Analytics events are kept in " + path.string() + "; nothing is sent"}));
  Profile profile;
  profile.SetAnalytics(&outbox);
  outbox.NewProgressionEvent(engine::ProgressionStatus::Start, "level Main");
  profile.AddCoin(20);
  profile.AddCoin(-150);
  profile.AddCoin(0);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{R"({"event":"progression","status":"start","progression01":"level Main"})",
                                      Source(20), Resource("sink", 150), Resource("sink", 0)}));
  EXPECT_EQ(path, platform::OutboxAnalyticsClient::PathBeside(folder / "deskwork" / "preferences.json"));
}

TEST_F(OutboxAnalyticsClientTest, EventsBeforeInitialiseWaitAndFollowWhatEarlierRunsLeft) {
  {
    platform::OutboxAnalyticsClient earlier(path, log);
    earlier.Initialize();
    Earn(earlier, 1);
  }
  platform::OutboxAnalyticsClient outbox(path, log);
  Earn(outbox, 2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{Source(1)}));  // nothing written yet
  outbox.Initialize();
  // A repeated call must not write the waiting event 2 again.
  outbox.Initialize();  // once is enough
  Earn(outbox, 3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{Source(1), Source(2), Source(3)}));
}

TEST_F(OutboxAnalyticsClientTest, TheOldestLinesGoBeyondTheBoundOfLinesOrBytes) {
  {
    // The byte bound of 1 MiB is far out of reach, so only the bound of 5 lines acts: of amounts 1
    // to 8, the last five stay.
    platform::OutboxAnalyticsClient outbox(path, log, 5, 1 << 20);
    outbox.Initialize();
    for (int amount = 1; amount <= 8; ++amount) Earn(outbox, amount);
    EXPECT_EQ(Lines(), (std::vector<std::string>{Source(4), Source(5), Source(6), Source(7), Source(8)}));
  }
  {
    // A smaller bound on the next run trims what the earlier one left.
    platform::OutboxAnalyticsClient outbox(path, log, 3, 1 << 20);
    outbox.Initialize();
    EXPECT_EQ(Lines(), (std::vector<std::string>{Source(6), Source(7), Source(8)}));
  }
  // Room for two lines of this length and their line ends, not three.
  const std::size_t twoLines = 2 * (Source(10).size() + 1);
  // Here the line bound is out of reach and the bytes decide. Amounts 6 to 8 are still in the file
  // and must give way before 10 and 11 fit; the 5 spare bytes are too few for a third line.
  platform::OutboxAnalyticsClient outbox(path, log, 1000, twoLines + 5);
  outbox.Initialize();
  Earn(outbox, 10);
  Earn(outbox, 11);
  EXPECT_EQ(Lines(), (std::vector<std::string>{Source(10), Source(11)}));
  EXPECT_LE(std::filesystem::file_size(path), twoLines + 5);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"analytics-outbox.jsonl"}));  // no temporary file left
}

TEST_F(OutboxAnalyticsClientTest, DamagedLinesOfAnEarlierRunAreDropped) {
  std::filesystem::create_directories(path.parent_path());
  // The three damaged lines are the broken resource object, "not json" and the unfinished last
  // line. The blank line is dropped without being counted.
  std::ofstream(path) << Source(1) << "\n{\"event\":\"reso\n\nnot json\n" << Source(2) << "\n{\"cut";
  platform::OutboxAnalyticsClient outbox(path, log);
  outbox.Initialize();
  EXPECT_EQ(Lines(), (std::vector<std::string>{Source(1), Source(2)}));
  EXPECT_EQ(log.Texts().front(), "The analytics outbox " + path.string() + " had 3 damaged line(s); they were dropped");
}

TEST_F(OutboxAnalyticsClientTest, AnOutboxThatCannotBeWrittenCostsOneLogLineAndNothingElse) {
  // A folder stands where the file should be.
  std::filesystem::create_directories(path);
  platform::OutboxAnalyticsClient outbox(path, log);
  EXPECT_NO_THROW({
    outbox.Initialize();
    for (int amount = 1; amount <= 3; ++amount) Earn(outbox, amount);
    outbox.NewProgressionEvent(engine::ProgressionStatus::Start, "level Main");
  });
  int errors = 0;
  // Initialize and four events all meet the same obstacle, yet only one error may be logged, not
  // one per event.
  for (const engine::LogLine& line : log.Lines()) errors += line.level == engine::LogLevel::Error ? 1 : 0;
  EXPECT_EQ(errors, 1);
  // Nor does a line claim the events are kept there.
  EXPECT_EQ(log.Lines().size(), 1u);
  // The client must not remove or replace what occupies its path.
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace

// The browser build's outbox: bounded in memory, with no file anywhere.
TEST_F(OutboxAnalyticsClientTest, WithoutStorageTheOutboxIsKeptInMemoryAlone) {
  platform::OutboxAnalyticsClient outbox(nullptr, log, 2, 1 << 20);
  Earn(outbox, 1);
  outbox.Initialize();
  for (int amount = 2; amount < 6; ++amount) Earn(outbox, amount);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Analytics events are kept in memory; nothing is sent"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}
