#include "game/EmployeeDataGiver/domain/repository/EmployeeDataRepoImp.h"

#include <gtest/gtest.h>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/EmployeeDataGiver/config/EmployeeDataGiverInstaller.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSOHolder.h"
#include "game/EmployeeDataGiver/controller/EmployeeDataController.h"

using namespace EmployeeDataGiver;

namespace {

// The module built by its own scope; questions go in at the controller and
// pass every layer down to the repository.
class EmployeeEconomyTest : public ::testing::Test {
 protected:
  // The holder needs its data set before Build, because the tables are taken during set-up and a
  // later swap has no effect.
  void SetUp() override {
    holder.SetEmployeeDataSO(dataSO);
    installer._employeeDataSOHolder = &holder;
    installer.Configure(container);
    container.Build();
  }
  controller::EmployeeDataController& Economy() { return container.Resolve<controller::EmployeeDataController>(); }

  engine::CapturedLog log;
  engine::Scene scene{log};
  config::EmployeeDataSO dataSO;
  // Initialised through scene, so it has to be declared after it.
  config::EmployeeDataSOHolder& holder = scene.CreateObject("holder").AddComponent<config::EmployeeDataSOHolder>();
  config::EmployeeDataGiverInstaller installer;
  engine::Container container;
};

}  // namespace

TEST_F(EmployeeEconomyTest, AnswersFromTheTablesByIndex) {
  EXPECT_EQ(Economy().GetUpgradeCost(4), 5000);
  EXPECT_EQ(Economy().GetHireCost(4), 10000);
  EXPECT_EQ(Economy().GetPay(4), 25);
  EXPECT_EQ(Economy().GetPay(8), 50);
  EXPECT_EQ(Economy().GetUpgradeCost(8), 40000);
  EXPECT_EQ(Economy().GetHireCost(8), 100000);
  EXPECT_EQ(Economy().GetHireCost(0), 0);
  EXPECT_EQ(Economy().GetPay(0), 5);
}

TEST_F(EmployeeEconomyTest, KeepsTheDataSetTakenAtInitialisation) {
  const config::EmployeeDataSO other({1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2, 2, 2},
                                     {3, 3, 3, 3, 3, 3, 3, 3, 3});
  holder.SetEmployeeDataSO(other);
  EXPECT_EQ(Economy().GetPay(4), 25);
  EXPECT_EQ(Economy().GetUpgradeCost(4), 5000);
  EXPECT_EQ(Economy().GetHireCost(4), 10000);
}
