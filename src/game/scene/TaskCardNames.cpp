#include "game/scene/TaskCardNames.h"

#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/tasks/TaskDataUI.h"

namespace officescene {

void TaskCardNames::LateUpdate() {
  // The cards and their order change only with the board's structure (see
  // SceneObject::StructureChangedAt): a frame without such a change has
  // nothing to rename.
  if (_namedAt != 0 && Object().StructureChangedAt() <= _namedAt) return;
  _namedAt = GetScene().ClaimChangeEpoch();
  std::size_t place = 0;
  for (engine::SceneObject* card : Object().Children()) {
    const TaskDataUI* view = card->GetComponent<TaskDataUI>();
    if (card->IsDestroyed() || !view) continue;
    const std::string name = "TaskCard" + std::to_string(place++);
    if (card->Name() == name) continue;
    card->SetName(name);
    // One colour's labels show; the hidden ones may share the names.
    for (const TaskDataUI::TaskInfo& entry : view->_taskInfo) {
      entry.textType->SetName(name + "Type");
      // The colour's shape, beside its name.
      for (engine::SceneObject* shape : entry.textType->Children()) shape->SetName(name + "Shape");
      entry.incomeText->Object().SetName(name + "Income");
    }
  }
}

}  // namespace officescene
