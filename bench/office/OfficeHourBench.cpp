// One hour of play at 60 frames a second, as a phone runs it for hours on a
// battery and as the simulator's soak and balance runs run it: the office
// with nine employees kept at work (a new card to whoever is idle and
// pay-all when morale falls, every ten seconds, through touches), saving
// into the desktop file store in a folder of its own. The wall time of the
// hour's frames, the scene's build and start left out; read the median of
// the repetitions.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "WorkingOffice.h"
#include "engine/Log.h"
#include "platform/posix/FilePreferencesStore.h"

namespace {

constexpr std::uint64_t kHourOfFrames = 60 * 60 * 60;
constexpr std::uint64_t kFramesBetweenCards = 600;

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "office-hour-XXXXXX").string();
    if (!mkdtemp(name.data()))
      throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    _path = name;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

void OfficeHourWithNineWorking(benchmark::State& state) {
  for (auto _ : state) {
    const ScratchFolder folder;
    engine::Log storeLog;
    platform::FilePreferencesStore store(folder.Path() / "preferences.json", storeLog);
    bench::WorkingOffice office(store);
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t next = office.Frames(); office.Frames() < kHourOfFrames;) {
      if (office.Frames() >= next) {
        office.KeepEveryoneWorking();
        next += kFramesBetweenCards;
      } else {
        office.Frame();
      }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
  }
}

BENCHMARK(OfficeHourWithNineWorking)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
