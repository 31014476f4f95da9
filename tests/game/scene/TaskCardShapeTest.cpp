#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/TaskBoardBuilder.h"
#include "game/tasks/TaskDataUI.h"

namespace {

// A card read without its colours: every colour's name comes with a shape
// that no other colour has, drawn in the name's own ink.
TEST(TaskCardShapeTest, EachColourHasAShapeOfItsOwnInItsNamesInk) {
  engine::Log log;
  engine::Scene scene(log);
  const TaskDataUI& view = *officescene::TaskBoardBuilder::BuildCard(scene, false).GetComponent<TaskDataUI>();
  std::set<engine::ui::Sprite> seen;
  for (const TaskDataUI::TaskInfo& entry : view._taskInfo) {
    ASSERT_EQ(entry.textType->Children().size(), 1u) << entry.textType->GetComponent<engine::ui::Text>()->GetText();
    const auto* shape = entry.textType->Children()[0]->GetComponent<engine::ui::Image>();
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(seen.insert(shape->GetSprite()).second)
        << entry.textType->GetComponent<engine::ui::Text>()->GetText() << " shares its shape";
    EXPECT_EQ(shape->Color(), entry.textType->GetComponent<engine::ui::Text>()->Color());
  }
}

}  // namespace
