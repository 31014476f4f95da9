/*
 * Registers the desk list implementation under its DeskManagerController interface, so users need
 * not name the class.
 */
#include "game/MiniModule/DeskManager/DeskManagerConfig.h"

#include "engine/Container.h"
#include "game/MiniModule/DeskManager/DeskManagerImp.h"

void DeskManagerConfig::Configure(engine::Container& container) {
  container.Register<MiniModule::DeskManager::DeskManagerImp, DeskManagerController>();
}
