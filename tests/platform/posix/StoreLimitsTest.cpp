// No store file up to the store's limit, holding any document up to the
// game's limit for a save, can bloat the game: it loads in little memory,
// and what the game writes afterwards stays within a few times its size.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "TemporaryFolder.h"
#include "engine/Container.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "game/storage/ProfileJsonReader.h"
#include "game/storage/ProfileStorage.h"
#include "platform/posix/FilePreferencesStore.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator reports every allocation and release.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

namespace {

// The most heap in use at once since the last Reset, in bytes.
class HeapPeak {
 public:
  static bool Available() {
#if defined(__SANITIZE_ADDRESS__)
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    return installed;
#else
    return false;
#endif
  }
  static void Reset() { _peak = _live.load(); }
  static std::size_t Since(std::size_t start) { return _peak.load() - start; }
  static std::size_t Live() { return _live.load(); }

 private:
#if defined(__SANITIZE_ADDRESS__)
  static void OnMalloc(const volatile void*, std::size_t size) {
    const std::size_t live = _live += size;
    std::size_t peak = _peak.load();
    while (live > peak && !_peak.compare_exchange_weak(peak, live)) {
    }
  }
  static void OnFree(const volatile void* p) { _live -= __sanitizer_get_allocated_size(p); }
#endif
  static inline std::atomic<std::size_t> _live{0};
  static inline std::atomic<std::size_t> _peak{0};
};

// A profile document of exactly `size` bytes whose `member` holds as many
// copies of `element` as fit, such as {"_employees":[null,null,...]}.
std::string ProfileOfSize(std::size_t size, const std::string& member, const std::string& element) {
  std::string text = R"({"_isTutorialDone":true,")" + member + R"(":[)";
  const std::string end = "]}";
  for (bool first = true; text.size() + end.size() + element.size() + 1 <= size; first = false)
    text += (first ? "" : ",") + element;
  text += end;
  text.insert(text.size() - 1, size - text.size(), ' ');
  return text;
}

std::string StoreWith(const std::string& profile) { return nlohmann::json{{"Profile", profile}}.dump(); }

struct Case {
  const char* what;
  std::function<std::string()> store;  // the whole preferences file
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class StoreLimitsTest : public testing::TestWithParam<Case> {
 protected:
  // The bytes of every file the store keeps, leaving out a damaged file set
  // aside: that is the input itself, moved, not written.
  std::uintmax_t WrittenBytes() const {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_folder))
      if (entry.path().filename().string().find(".damaged") == std::string::npos) total += entry.file_size();
    return total;
  }

  const TemporaryFolder _temporary;
  const std::filesystem::path& _folder = _temporary.Path();
};

constexpr std::size_t kDocument = ProfileJsonReader::MaxDocumentBytes;

INSTANTIATE_TEST_SUITE_P(
    WorstFiles, StoreLimitsTest,
    testing::Values(
        Case{"null employees", [] { return StoreWith(ProfileOfSize(kDocument, "_employees", "null")); }},
        Case{"empty employees", [] { return StoreWith(ProfileOfSize(kDocument, "_employees", "{}")); }},
        Case{"office flags", [] { return StoreWith(ProfileOfSize(kDocument, "_officeUpgradeBought", "true")); }},
        Case{"an unknown member", [] { return StoreWith(ProfileOfSize(kDocument, "pad", R"("xxxxxxxxxxxxxxxx")")); }},
        Case{"a document past the limit", [] { return StoreWith(ProfileOfSize(kDocument + 1, "_employees", "null")); }},
        Case{"a document of quotes, escaped",
             [] { return StoreWith(ProfileOfSize(kDocument, "pad", R"("\"\"\"\"\"\"")")); }},
        Case{"a store of numbers at its limit",
             [] {
               const std::string head = R"({"Profile":"{}","x":[)";
               std::string text = head;
               while (text.size() + 4 < platform::FilePreferencesStore::MaxFileBytes) text += "0,";
               return text + "0]}";
             }},
        Case{"a store past its limit",
             [] { return StoreWith(std::string(platform::FilePreferencesStore::MaxFileBytes, 'x')); }}),
    [](const testing::TestParamInfo<Case>& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_P(StoreLimitsTest, LoadsInLittleMemoryAndWritesAtMostAFewTimesItsInput) {
  if (!HeapPeak::Available()) GTEST_SKIP() << "needs the address sanitizer's allocator hooks";
  const std::string input = GetParam().store();
  const std::filesystem::path path = _folder / "preferences.json";
  std::ofstream(path, std::ios::binary) << input;

  engine::CapturedLog log;
  engine::ManualClock clock(*engine::DateTime::FromParts(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Local), 120);
  engine::SilentGameAnalyticsClient analytics;
  const std::size_t before = HeapPeak::Live();
  HeapPeak::Reset();
  {
    platform::FilePreferencesStore store(path, log);
    engine::Container container;
    container.RegisterInstance<platform::FilePreferencesStore, engine::PreferencesStore>(store);
    container.RegisterInstance<engine::CapturedLog, engine::Log>(log);
    container.RegisterInstance<engine::ManualClock, engine::LocalClock>(clock);
    container.RegisterInstance<engine::SilentGameAnalyticsClient, engine::GameAnalyticsClient>(analytics);
    container.Register<ProfileStorage, IProfileStorage>();
    IProfileStorage& storage = container.Resolve<IProfileStorage>();
    storage.GetProfile().FinishTutorial();
    for (int save = 0; save < 3; ++save) storage.SaveProfile();
  }
  // The log keeps what it was told; a line of the whole text is the one
  // thing allowed to repeat the input.
  std::size_t logged = 0;
  for (const engine::LogLine& line : log.Lines()) logged += line.text.capacity();
  RecordProperty("peak_heap_bytes", std::to_string(HeapPeak::Since(before) - logged));
  RecordProperty("written_bytes", std::to_string(WrittenBytes()));
  EXPECT_LT(HeapPeak::Since(before) - logged, 100u * 1024 * 1024) << input.size() << " bytes in";
  EXPECT_LE(WrittenBytes(), 3 * input.size() + std::size_t{64} * 1024) << input.size() << " bytes in";
}

}  // namespace
