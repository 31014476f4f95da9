#pragma once

namespace engine {
class SceneObject;
}
class OfflineIncome;

namespace officescene {

// The welcome-back panel of the offline income: a card in the middle of the
// screen (`OfflineIncomePanel`) with what the team earned while the game
// was closed (`OfflineIncomeAmount`, beside `OfflineIncomeCoin`, out of
// which the award's coins fly when it is collected) and
// `OfflineIncomeCloseButton`.
class OfflineIncomePanelBuilder {
 public:
  static OfflineIncome& Build(engine::SceneObject& canvas);
};

}  // namespace officescene
