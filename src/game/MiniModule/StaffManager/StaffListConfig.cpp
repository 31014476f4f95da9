/*
 * Registers the staff list under its interface; the records themselves arrive later through
 * SetEmployees.
 */
#include "game/MiniModule/StaffManager/StaffListConfig.h"

#include "engine/Container.h"
#include "game/MiniModule/StaffManager/StaffListManagerImp.h"

void StaffListConfig::Configure(engine::Container& container) {
  container.Register<MiniModule::StaffManager::StaffListManagerImp, MiniModule::StaffManager::StaffListController>();
}
