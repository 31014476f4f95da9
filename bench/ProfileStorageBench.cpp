// The save path runs every second on a phone: writing the document, reading
// it back at start-up, and one whole SaveProfile() into the desktop file
// store.
#include <benchmark/benchmark.h>

#include "engine/Container.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "game/domain/Profile.h"
#include "game/storage/ProfileJsonReader.h"
#include "game/storage/ProfileBackup.h"
#include "game/storage/ProfileJsonWriter.h"
#include "game/storage/ProfileStorage.h"
#include "platform/posix/FilePreferencesStore.h"
#include "TemporaryFolder.h"

namespace {

engine::ManualClock Clock() {
  return engine::ManualClock(
      *engine::DateTime::FromParts(2024, 5, 1, 9, 30, 15, 5'000'000, engine::DateTimeKind::Local), 120);
}

// A late-game office: nine employees, every one of them busy.
void FillLateGame(Profile& profile, const engine::ManualClock& clock) {
  profile.FinishTutorial();
  profile.AddCoin(1'234'567);
  for (int i = 0; i < 14; ++i) profile.UpdateBoughtOffice(i, true);
  std::vector<std::shared_ptr<Employee>> employees;
  for (int i = 0; i < 9; ++i) {
    auto employee = std::make_shared<Employee>(static_cast<EmployeeType>(i));
    employee->Hire();
    // i runs from 0 to 8, so i % 9 is i itself: the first employee stays at the starting level and
    // the last is raised eight times.
    for (int level = 0; level < i % 9; ++level) employee->AddLevel();
    employee->SetMoraleState(i % 5);
    for (int task = 0; task < 100 + i; ++task) employee->AddTotalTask();
    employee->Reward = 150 * (i + 1);
    const auto color = static_cast<TaskColor>(i % 7);
    // Employee 3, for example, gets 12.5 + 0.37 * 3 = 13.61, then 80 and 126.8, so the document
    // carries fractional numbers as well as whole ones.
    employee->taskDoing = std::make_shared<Task>(i % 7, 12.5f + 0.37f * static_cast<float>(i), color,
                                                 20.0f * static_cast<float>(i + 1), 31.7f * static_cast<float>(i + 1));
    employee->taskDoing->RemainingTime = 7.3f / static_cast<float>(i + 1);
    employee->taskDoing->Income = 25.123f * static_cast<float>(i + 1);
    employees.push_back(std::move(employee));
  }
  profile.SetEmployees(std::move(employees));
  profile.SetTime(clock.Now());
}

void WriteProfile(benchmark::State& state) {
  const engine::ManualClock clock = Clock();
  Profile profile;
  FillLateGame(profile, clock);
  for (auto _ : state) benchmark::DoNotOptimize(ProfileJsonWriter::Write(profile));
  // This extra Write runs after the timed loop, so measuring the size adds nothing to the result.
  state.SetLabel(std::to_string(ProfileJsonWriter::Write(profile).size()) + " bytes");
}
BENCHMARK(WriteProfile);

void ReadProfile(benchmark::State& state) {
  const engine::ManualClock clock = Clock();
  Profile profile;
  FillLateGame(profile, clock);
  // Written once, outside the loop, so that only reading is timed.
  const std::string document = ProfileJsonWriter::Write(profile);
  for (auto _ : state) benchmark::DoNotOptimize(ProfileJsonReader::Read(document, clock));
}
BENCHMARK(ReadProfile);

// One SaveProfile() into the desktop file store, as the game makes them: the
// time stamp moves on by a second before each save, so that every save has
// a new document to write. The store's own preferences (the backup the
// launch keeps) sit beside the Profile, as in play.
void SaveProfileToFile(benchmark::State& state) {
  const TemporaryFolder folder;
  {
    engine::ManualClock clock = Clock();
    engine::Log log;
    platform::FilePreferencesStore preferences(folder.Path() / "preferences.json", log);
    engine::SilentGameAnalyticsClient analytics;
    engine::Container container;
    container.RegisterInstance<platform::FilePreferencesStore, engine::PreferencesStore>(preferences);
    container.RegisterInstance<engine::Log>(log);
    container.RegisterInstance<engine::ManualClock, engine::LocalClock>(clock);
    container.RegisterInstance<engine::SilentGameAnalyticsClient, engine::GameAnalyticsClient>(analytics);
    container.Register<ProfileStorage, IProfileStorage>();
    IProfileStorage& storage = container.Resolve<IProfileStorage>();
    Profile& profile = storage.GetProfile();
    FillLateGame(profile, clock);
    preferences.SetString(ProfileBackup::Key, ProfileJsonWriter::Write(profile));
    for (auto _ : state) {
      clock.Advance(1.0);
      profile.SetTime(clock.Now());
      storage.SaveProfile();
    }
  }
}
BENCHMARK(SaveProfileToFile)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
