#pragma once
#include "engine/Container.h"
#include "engine/DateTime.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "game/composition/BalanceData.h"
#include "game/composition/MainInstaller.h"
#include "game/scene/OfficeScene.h"

// A scene whose composition root is wired to a store of the test's, a
// manual clock and the built-in balance as the office scene wires it, for
// tests that build one part of the game scene: they add their components,
// set the installer's fields for them, register their stand-ins after
// Configure and then Build.
struct ComposedScene {
  explicit ComposedScene(engine::MemoryPreferencesStore& preferences, engine::DateTime now = engine::DateTime())
      : clock(now),
        installer(officescene::OfficeScene::BuildInstaller(scene, {&log, &preferences, &clock, &random, &analytics})) {
    officescene::OfficeScene::WireRules(installer, balance, scene);
  }

  engine::CapturedLog log;
  engine::ManualClock clock;
  engine::Random random{5};
  engine::SilentGameAnalyticsClient analytics;
  engine::Scene scene{log};
  BalanceData balance;
  engine::Container container;
  MainInstaller& installer;
};
