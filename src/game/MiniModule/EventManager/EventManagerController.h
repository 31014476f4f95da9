#pragma once

namespace MiniModule::EventManager {

// An event service without events; nothing registers it.
class EventManagerController {
 public:
  virtual ~EventManagerController() = default;
};

}  // namespace MiniModule::EventManager
