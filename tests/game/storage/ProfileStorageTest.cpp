#include "game/storage/ProfileStorage.h"

#include <gtest/gtest.h>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "game/domain/RecordingAnalytics.h"
#include "game/storage/ProfileJsonReader.h"
#include "game/storage/ProfileJsonWriter.h"
#include "game/storage/SaveTestData.h"

namespace {

// Memory that can refuse one key, as a full browser storage does, and that
// can say it set a damaged file aside.
class TestPreferences : public engine::MemoryPreferencesStore {
 public:
  explicit TestPreferences(const std::string& setAside) : _setAside(setAside) {}
  void SetString(const std::string& key, const std::string& value) override {
    if (key == _refused) return;
    MemoryPreferencesStore::SetString(key, value);
  }
  bool Kept(const std::string& key) const override { return key != _refused; }
  std::string SetAside() const override { return _setAside; }
  void Refuse(const std::string& key) { _refused = key; }

 private:
  const std::string& _setAside;
  std::string _refused;
};

class ProfileStorageTest : public testing::Test {
 protected:
  // A new run of the game over the same preferences.
  IProfileStorage& NewRun() {
    _containers.push_back(std::make_unique<engine::Container>());
    engine::Container& container = *_containers.back();
    container.RegisterInstance<TestPreferences, engine::PreferencesStore>(_preferences);
    container.RegisterInstance<engine::CapturedLog, engine::Log>(_log);
    container.RegisterInstance<engine::ManualClock, engine::LocalClock>(_clock);
    container.RegisterInstance<RecordingAnalytics, engine::GameAnalyticsClient>(_analytics);
    container.Register<ProfileStorage, IProfileStorage>();
    return container.Resolve<IProfileStorage>();
  }

  std::string _setAside;
  TestPreferences _preferences{_setAside};
  engine::CapturedLog _log;
  engine::ManualClock _clock = GoldenClock();
  RecordingAnalytics _analytics;
  // Declared last so that the containers, and the storages in them, are destroyed before the
  // services they refer to.
  std::vector<std::unique_ptr<engine::Container>> _containers;
};

TEST_F(ProfileStorageTest, FirstLaunchGivesAFreshProfileAndStoresNothingBeforeTheTutorialEnds) {
  IProfileStorage& storage = NewRun();
  Profile& profile = storage.GetProfile();
  EXPECT_EQ(ProfileJsonWriter::Write(profile), ReadSave("fresh.json"));
  profile.AddCoin(50);
  storage.SaveProfile();
  // Until the tutorial is finished SaveProfile writes nothing, so the 50 coins exist in memory
  // alone.
  EXPECT_FALSE(_preferences.HasKey("Profile"));
  EXPECT_EQ(_preferences.WriteCount(), 0);
  EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(ProfileStorageTest, AfterTheTutorialTheWholeProfileIsStoredAndLoadsInTheNextRun) {
  IProfileStorage& storage = NewRun();
  storage.GetProfile().FinishTutorial();
  storage.SaveProfile();
  EXPECT_EQ(_preferences.GetString("Profile"), ReadSave("fresh_after_tutorial.json"));

  IProfileStorage& next = NewRun();
  EXPECT_TRUE(next.GetProfile().IsTutorialDone());
  next.GetProfile().AddCoin(7);
  next.SaveProfile();
  // A third run sees the 7 coins, which proves that the second run saved a profile it had loaded,
  // not just one it had created.
  EXPECT_EQ(NewRun().GetProfile().Coin(), 7);
  EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(ProfileStorageTest, EveryCallerGetsTheSameProfileAndItsCoinsAreReported) {
  // The text must be in place before GetProfile, which loads it.
  _preferences.SetString("Profile", R"({"_coin":10,"_isTutorialDone":true})");
  IProfileStorage& storage = NewRun();
  Profile& first = storage.GetProfile();
  Profile& second = storage.GetProfile();
  EXPECT_EQ(&first, &second);
  first.AddCoin(5);
  EXPECT_EQ(second.Coin(), 15);
  // Just the 5 coins added after loading are reported; the 10 from the stored text cause no event.
  EXPECT_EQ(_analytics.resourceEvents, std::vector<ResourceEvent>{CoinEvent(engine::ResourceFlowType::Source, 5)});
}

TEST_F(ProfileStorageTest, AnUnreadableDocumentIsLoggedKeptAsideAndReplacedByAFreshProfile) {
  _preferences.SetString("Profile", "{");
  IProfileStorage& storage = NewRun();
  Profile& profile = storage.GetProfile();

  EXPECT_EQ(_log.Lines(),
            (std::vector<engine::LogLine>{{engine::LogLevel::Info, "{"},
                                          {engine::LogLevel::Error, "The profile can't be deserialized!"}}));
  EXPECT_EQ(ProfileJsonWriter::Write(profile), ReadSave("fresh.json"));
  EXPECT_EQ(_preferences.GetString("Profile.unreadable"), "{");

  profile.FinishTutorial();
  storage.SaveProfile();
  EXPECT_EQ(_preferences.GetString("Profile"), ReadSave("fresh_after_tutorial.json"));
  EXPECT_EQ(_preferences.GetString("Profile.unreadable"), "{");  // the save did not touch the copy

  _preferences.SetString("Profile", R"({"_coin":"many"})");
  NewRun().GetProfile();
  EXPECT_EQ(_preferences.GetString("Profile.unreadable"), R"({"_coin":"many"})");
}

TEST_F(ProfileStorageTest, OutOfRangeStoredValuesAreRepairedWithOneLogLine) {
  _preferences.SetString("Profile", R"({"_officeUpgradeBought":[true],"_employees":[{"_level":12},{"_level":3}]})");
  const Profile& profile = NewRun().GetProfile();
  EXPECT_EQ(profile.Employees()[0]->Level(), 8);
  EXPECT_EQ(profile.Employees()[1]->Level(), 3);
  EXPECT_EQ(profile.OfficeUpgradeBought().size(), 28u);
  // The changes are joined with "; " into a single line, and employee 1, whose level 3 is in
  // range, is not mentioned.
  EXPECT_EQ(_log.Texts(), std::vector<std::string>{"The stored profile was repaired: office flags padded from 1 to 28; "
                                                   "employee 0 level 12 -> 8"});
}

TEST_F(ProfileStorageTest, NegativeCoinsAndCurrentLevelLoadAsZeroWithTheOneRepairLine) {
  _preferences.SetString("Profile", R"({"_coin":-2147483647,"_currentLevel":-3,"_isTutorialDone":true})");
  const Profile& profile = NewRun().GetProfile();
  EXPECT_EQ(profile.Coin(), 0);
  EXPECT_EQ(profile.CurrentLevel(), 0);
  EXPECT_EQ(_log.Texts(), std::vector<std::string>{"The stored profile was repaired: coins -2147483647 -> 0; "
                                                   "current level -3 -> 0"});
}

TEST_F(ProfileStorageTest, ALoadedDocumentBecomesTheBackupBeforeTheFirstSave) {
  const std::string stored = R"({"_coin":10,"_isTutorialDone":true})";
  _preferences.SetString("Profile", stored);
  IProfileStorage& storage = NewRun();
  storage.GetProfile().AddCoin(5);
  EXPECT_EQ(_preferences.GetString("Profile.backup"), stored);
  storage.SaveProfile();
  EXPECT_EQ(_preferences.GetString("Profile.backup"), stored);  // the run's saves leave the backup alone

  // The next launch backs up what this run saved; an unchanged one is not written again.
  const std::string saved = _preferences.GetString("Profile");
  NewRun().GetProfile();
  EXPECT_EQ(_preferences.GetString("Profile.backup"), saved);
  const int writes = _preferences.WriteCount();
  NewRun().GetProfile();
  EXPECT_EQ(_preferences.WriteCount(), writes);
}

TEST_F(ProfileStorageTest, AnUnreadableProfileLoadsTheBackupWithOneMoreLine) {
  _preferences.SetString("Profile", R"({"_coin":10,"_isTutorialDone":true})");
  NewRun().GetProfile();
  _preferences.SetString("Profile", R"({"_coin":"te)");

  IProfileStorage& storage = NewRun();
  EXPECT_EQ(storage.GetProfile().Coin(), 10);
  EXPECT_TRUE(storage.GetProfile().IsTutorialDone());
  EXPECT_EQ(_log.Lines(), (std::vector<engine::LogLine>{
                              {engine::LogLevel::Info, R"({"_coin":"te)"},
                              {engine::LogLevel::Error, "The profile can't be deserialized!"},
                              {engine::LogLevel::Info, "The profile was restored from its backup (Profile.backup)"}}));
  EXPECT_EQ(_preferences.GetString("Profile.unreadable"), R"({"_coin":"te)");
  storage.SaveProfile();
  EXPECT_EQ(NewRun().GetProfile().Coin(), 10);

  // Without a readable backup the player starts afresh, as without one at all.
  _preferences.SetString("Profile", "{");
  _preferences.SetString("Profile.backup", "[]");
  EXPECT_FALSE(NewRun().GetProfile().IsTutorialDone());
}

TEST_F(ProfileStorageTest, TheLastThreeDistinctUnreadableDocumentsAreKeptNewestFirst) {
  const auto loadDamaged = [&](const std::string& text) {
    _preferences.SetString("Profile", text);
    NewRun().GetProfile();
    return std::vector<std::string>{_preferences.GetString("Profile.unreadable"),
                                    _preferences.GetString("Profile.unreadable.1"),
                                    _preferences.GetString("Profile.unreadable.2")};
  };
  EXPECT_EQ(loadDamaged("a"), (std::vector<std::string>{"a", "", ""}));
  EXPECT_EQ(loadDamaged("a"), (std::vector<std::string>{"a", "", ""}));
  EXPECT_EQ(loadDamaged("b"), (std::vector<std::string>{"b", "a", ""}));
  EXPECT_EQ(loadDamaged("c"), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(loadDamaged("a"), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(loadDamaged("d"), (std::vector<std::string>{"d", "a", "c"}));
  EXPECT_FALSE(_preferences.HasKey("Profile.unreadable.3"));
}

// Padded with an unknown member to exactly `size` bytes of valid JSON.
std::string DocumentOfSize(std::size_t size) {
  const std::string start = R"({"_coin":5,"_isTutorialDone":true,"pad":")", end = R"("})";
  return start + std::string(size - start.size() - end.size(), 'x') + end;
}

// A real save is 6-8 KB: a document many times larger is none, and is read
// as damaged, never expanded, and kept, without its text in the log.
TEST_F(ProfileStorageTest, ADocumentLargerThanAnySaveIsUnreadableAndKept) {
  _preferences.SetString("Profile", DocumentOfSize(ProfileJsonReader::MaxDocumentBytes));
  EXPECT_EQ(NewRun().GetProfile().Coin(), 5);

  const std::string tooLarge = DocumentOfSize(ProfileJsonReader::MaxDocumentBytes + 1);
  _preferences.SetString("Profile", tooLarge);
  _log.Clear();
  IProfileStorage& storage = NewRun();
  EXPECT_EQ(storage.GetProfile().Coin(), 5);  // from the backup the launch before kept
  ASSERT_GE(_log.Lines().size(), 2u);
  EXPECT_EQ(_log.Lines()[0].text, "The stored profile is 262145 bytes, more than any save (262144 at most)");
  EXPECT_EQ(_log.Lines()[1].text, "The profile can't be deserialized!");
  EXPECT_EQ(_preferences.GetString("Profile.unreadable"), tooLarge);
  storage.SaveProfile();
  EXPECT_LT(_preferences.GetString("Profile").size(), 10000u);
}

// When both the Profile and its backup are damaged, both are kept, the
// launch says so, and a new office begins.
TEST_F(ProfileStorageTest, WhenTheBackupIsDamagedTooBothAreKept) {
  _preferences.SetString("Profile", "{");
  _preferences.SetString("Profile.backup", "[]");
  IProfileStorage& storage = NewRun();
  EXPECT_FALSE(storage.GetProfile().IsTutorialDone());
  EXPECT_EQ(
      _log.Lines().back(),
      (engine::LogLine{engine::LogLevel::Error,
                       "The backup (Profile.backup) can't be read either; both are kept and a new office begins"}));
  EXPECT_EQ(_preferences.GetString("Profile.unreadable"), "{");
  EXPECT_EQ(_preferences.GetString("Profile.unreadable.1"), "[]");
  EXPECT_EQ(storage.TakeDamageNotice(),
            "Your save and its backup could not be read, so a new office has begun; both are kept as "
            "Profile.unreadable and Profile.unreadable.1.");
  EXPECT_EQ(storage.TakeDamageNotice(), std::nullopt);  // said once
}

// A store that lost the Profile (its file damaged and set aside) plays the
// backup kept apart from it, and the launch tells the player where the
// damaged file is.
TEST_F(ProfileStorageTest, AMissingProfileComesBackFromItsBackup) {
  _preferences.SetString("Profile.backup", R"({"_coin":10,"_isTutorialDone":true})");
  _setAside = "/home/me/preferences.json.damaged";
  IProfileStorage& storage = NewRun();
  EXPECT_EQ(storage.GetProfile().Coin(), 10);
  EXPECT_EQ(storage.TakeDamageNotice(),
            "Your save file was damaged, so the office of your last launch was brought back; the damaged file is "
            "kept as /home/me/preferences.json.damaged.");
  storage.SaveProfile();
  EXPECT_EQ(NewRun().GetProfile().Coin(), 10);
}

// A full browser storage refused the damaged save's copy: the office of
// the last launch plays, and nothing is saved over the only copy of the
// damaged save until the copy is kept.
TEST_F(ProfileStorageTest, ADamagedSaveIsNeverSavedOverBeforeItsCopyIsKept) {
  _preferences.SetString("Profile", R"({"_coin":10,"_isTutorialDone":true})");
  NewRun().GetProfile();
  _preferences.SetString("Profile", R"({"_coin":"te)");
  _preferences.Refuse("Profile.unreadable");
  IProfileStorage& storage = NewRun();
  EXPECT_EQ(storage.GetProfile().Coin(), 10);
  EXPECT_EQ(storage.TakeDamageNotice(),
            "Your save could not be read and the storage is full, so the office of your last launch plays on, but "
            "nothing can be saved until the storage has room; the damaged save stays as it was.");
  storage.SaveProfile();
  EXPECT_EQ(_preferences.GetString("Profile"), R"({"_coin":"te)");

  _preferences.Refuse({});
  storage.SaveProfile();
  EXPECT_EQ(_preferences.GetString("Profile.unreadable"), R"({"_coin":"te)");
  EXPECT_EQ(NewRun().GetProfile().Coin(), 10);
}

}  // namespace
