/*
 * Checks that the close and hire buttons of the hire panel do nothing beyond hiding it. The panel
 * is built under the office's canvas while inactive, and both buttons are assigned before Init is
 * called. It is then shown again for each tap, and the unchanged coins and missing sounds prove
 * that nothing was bought.
 */
#include "game/ui/HireEmployeeUI.h"

#include <gtest/gtest.h>

#include "../OfficeTestScene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "game/domain/Profile.h"
#include "game/storage/IProfileStorage.h"

namespace {

using officetest::OfficeTestScene;
using officetest::SlotRecord;

// The size gives taps an area to hit. At x = -200 and x = 200, a width of 200 leaves the two
// buttons well apart.
engine::ui::Button& AddButton(engine::SceneObject& parent, const std::string& name, glm::vec2 at) {
  auto& image = parent.GetScene().CreateObject(name, &parent).AddComponent<engine::ui::Image>();
  image.GetWidget().SetAnchoredPosition(at);
  image.GetWidget().SetSizeDelta({200.0f, 120.0f});
  return image.Object().AddComponent<engine::ui::Button>();
}

}  // namespace

TEST(HireEmployeeUITest, BothButtonsOnlyHideThePanel) {
  OfficeTestScene office;
  office.Start({.coins = 500000});
  engine::SceneObject& panel = office.scene.CreateObject("HirePanel", &office.canvas->Object());
  panel.SetActive(false);
  HireEmployeeUI& hire = panel.AddComponent<HireEmployeeUI>();
  hire._closeBtn = &AddButton(panel, "HireCloseButton", {-200.0f, 300.0f});
  hire._hireButton = &AddButton(panel, "HireButton", {200.0f, 300.0f});
  hire.Init(office.container.Resolve<IProfileStorage>());

  for (engine::ui::Button* button : {hire._closeBtn, hire._hireButton}) {
    panel.SetActive(true);
    office.Tap(*button);
    EXPECT_FALSE(panel.ActiveSelf());
  }
  EXPECT_EQ(office.GetProfile().Coin(), 500000);
  EXPECT_TRUE(office.sound->calls.empty());
}
