#pragma once
#include "engine/Container.h"
#include "engine/DateTime.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "game/EmployeeDataGiver/config/EmployeeDataSOHolder.h"
#include "game/MiniModule/EmployeeTaskManager/EmployeeTaskManagerImp.h"
#include "game/composition/BalanceData.h"
#include "game/composition/MainInstaller.h"

// A scene whose composition root is wired to a store of the test's, a
// manual clock and the built-in balance, for tests that build one part of
// the game scene: they add their components, set the installer's fields for
// them, register their stand-ins after Configure and then Build.
struct ComposedScene {
  explicit ComposedScene(engine::MemoryPreferencesStore& preferences, engine::DateTime now = engine::DateTime())
      : clock(now) {
    installer.Platform = {&log, &preferences, &clock, &random, &analytics};
    installer._employeeTaskManagerImp = &timer;
    installer.UseBalance(balance, holder);
  }

  engine::CapturedLog log;
  engine::ManualClock clock;
  engine::Random random{5};
  engine::SilentGameAnalyticsClient analytics;
  engine::Scene scene{log};
  BalanceData balance;
  engine::Container container;
  MiniModule::EmployeeTaskManager::EmployeeTaskManagerImp& timer =
      scene.CreateObject("WorkTimer").AddComponent<MiniModule::EmployeeTaskManager::EmployeeTaskManagerImp>();
  EmployeeDataGiver::config::EmployeeDataSOHolder& holder =
      scene.CreateObject("EmployeeData").AddComponent<EmployeeDataGiver::config::EmployeeDataSOHolder>();
  MainInstaller& installer = scene.CreateObject("Installer").AddComponent<MainInstaller>();
};
