#include "game/composition/PlatformServices.h"

#include "engine/Announcer.h"
#include "engine/Container.h"
#include "engine/GameAnalyticsClient.h"
#include "engine/Haptics.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/PreferencesStore.h"
#include "engine/Random.h"
#include "engine/SaveTransfer.h"

void PlatformServices::RegisterIn(engine::Container& container) const {
  if (Log) container.RegisterInstance<engine::Log>(*Log);
  if (Preferences) container.RegisterInstance<engine::PreferencesStore>(*Preferences);
  if (Clock) container.RegisterInstance<engine::LocalClock>(*Clock);
  if (Random) container.RegisterInstance<engine::Random>(*Random);
  if (Analytics) container.RegisterInstance<engine::GameAnalyticsClient>(*Analytics);
  if (Haptics) container.RegisterInstance<engine::Haptics>(*Haptics);
  if (Transfer) container.RegisterInstance<engine::SaveTransfer>(*Transfer);
  if (Announcer) container.RegisterInstance<engine::Announcer>(*Announcer);
}
