#include "game/ui/HireEmployeeUI.h"

#include <gtest/gtest.h>

#include "../OfficeTestScene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/domain/Profile.h"
#include "game/storage/IProfileStorage.h"

TEST(HireEmployeeUITest, BothButtonsOnlyHideThePanel) {
  officetest::OfficeTestScene office;
  office.Start({.coins = 500000});
  HireEmployeeUI& hire = *office.hirePanel;
  hire.Init(office.container.Resolve<IProfileStorage>());

  for (engine::ui::Button* button : {hire._closeBtn, hire._hireButton}) {
    hire.Object().SetActive(true);
    office.Tap(*button);
    EXPECT_FALSE(hire.Object().ActiveSelf());
  }
  EXPECT_EQ(office.GetProfile().Coin(), 500000);
  EXPECT_TRUE(office.soundCalls.empty());
}
