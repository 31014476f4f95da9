#pragma once
#include "engine/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class IProfileStorage;

// A simple hire panel with a close and a hire button, both of which only
// hide it. Hiring itself is a tap on an empty desk, and nothing shows this
// panel; its picture and price label are left to the scene.
class HireEmployeeUI : public engine::Component {
 public:
  void Init(IProfileStorage& profileStorage) { _profileStorage = &profileStorage; }

  // Scene data.
  engine::ui::Button* _closeBtn = nullptr;
  engine::ui::Image* _employeeImage = nullptr;
  engine::ui::Text* _coin = nullptr;
  engine::ui::Button* _hireButton = nullptr;

 protected:
  void OnEnable() override;

 private:
  void Close();
  void Hire();

  IProfileStorage* _profileStorage = nullptr;
};
