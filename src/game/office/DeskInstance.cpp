#include "game/office/DeskInstance.h"

#include <cstddef>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/domain/Profile.h"
#include "game/office/OfficeFloorRange.h"
#include "game/storage/IProfileStorage.h"

void DeskInstance::Inject(engine::Container& container) { _profileStorage = &container.Resolve<IProfileStorage>(); }

void DeskInstance::Start() {
  Profile& profile = _profileStorage->GetProfile();
  if (!profile.IsTutorialDone()) return;
  OfficeFloorRange::BringIntoRange(profile, _deskCounts.size(), GetLog());
  UpdateDesks();
}

void DeskInstance::UpdateDesks() {
  // A total from the first desk: with counts 3 and 6, floor 1 visits desks 0 to 5.
  const std::int32_t count = _deskCounts[static_cast<std::size_t>(_profileStorage->GetProfile().OfficeFloor())];
  for (std::int32_t i = 0; i < count; ++i) {
    engine::SceneObject* desk = _desks[static_cast<std::size_t>(i)];
    if (!desk->ActiveSelf()) desk->SetActive(true);
  }
}
