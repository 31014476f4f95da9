#include "game/ui/HireEmployeeUI.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

void HireEmployeeUI::OnEnable() {
  _closeBtn->OnClick().Subscribe([this] { Close(); });
  _hireButton->OnClick().Subscribe([this] { Hire(); });
}

void HireEmployeeUI::Close() { Object().SetActive(false); }

// The hire happens on the desk; the panel only gets out of the way.
void HireEmployeeUI::Hire() { Object().SetActive(false); }
