/*
 * An empty implementation of the event service, adding nothing to its interface.
 */
#pragma once
#include "game/MiniModule/EventManager/EventManagerController.h"

namespace MiniModule::EventManager {

class EventManagerImp : public EventManagerController {};

}  // namespace MiniModule::EventManager
