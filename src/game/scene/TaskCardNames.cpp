/*
 * Renumbers the board's cards each frame by walking the children of the object it sits on,
 * renaming a card and its labels only when its place has changed.
 */
#include "game/scene/TaskCardNames.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/tasks/TaskDataUI.h"

namespace officescene {

void TaskCardNames::LateUpdate() {
  std::size_t place = 0;
  for (engine::SceneObject* card : Object().Children()) {
    const TaskDataUI* view = card->GetComponent<TaskDataUI>();
    // A destroyed card may still be listed, so it is skipped before it can use up a number.
    if (card->IsDestroyed() || !view) continue;
    const std::string name = "TaskCard" + std::to_string(place++);
    if (card->Name() == name) continue;
    card->SetName(name);
    // One colour's labels show; the hidden ones may share the names.
    for (const TaskDataUI::TaskInfo& entry : view->_taskInfo) {
      entry.textType->SetName(name + "Type");
      entry.incomeText->Object().SetName(name + "Income");
    }
  }
}

}  // namespace officescene
