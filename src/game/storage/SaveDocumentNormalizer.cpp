#include "game/storage/SaveDocumentNormalizer.h"

#include "engine/Container.h"
#include "engine/GameAnalyticsClient.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "game/storage/ProfileJsonWriter.h"
#include "game/storage/ProfileStorage.h"

namespace {

// Loading a document reports nothing; the client only has to exist.
class SilentAnalytics : public engine::GameAnalyticsClient {
 public:
  void Initialize() override {}
  void NewProgressionEvent(engine::ProgressionStatus, const std::string&) override {}
  void NewResourceEvent(engine::ResourceFlowType, const std::string&, float, const std::string&,
                        const std::string&) override {}
};

}  // namespace

SaveDocumentNormalizer::Result SaveDocumentNormalizer::Normalize(std::string_view stored, engine::LocalClock& clock,
                                                                 engine::Log& log) {
  engine::MemoryPreferencesStore preferences;
  preferences.SetString(ProfileStorage::_profileKey, std::string(stored));
  SilentAnalytics analytics;

  engine::Container container;
  container.RegisterInstance<engine::MemoryPreferencesStore, engine::PreferencesStore>(preferences);
  container.RegisterInstance<engine::Log>(log);
  container.RegisterInstance<engine::LocalClock>(clock);
  container.RegisterInstance<SilentAnalytics, engine::GameAnalyticsClient>(analytics);
  container.Register<ProfileStorage, IProfileStorage>();

  Result result;
  result.document = ProfileJsonWriter::Write(container.Resolve<IProfileStorage>().GetProfile());
  result.loaded = !preferences.HasKey(ProfileStorage::UnreadableKey);
  return result;
}
