#pragma once

namespace engine {
class SceneObject;
}
class DamageNoticeUI;

namespace officescene {

// The card that tells the player the stored save was found damaged.
class DamageNoticePanelBuilder {
 public:
  static DamageNoticeUI& Build(engine::SceneObject& canvas);
};

}  // namespace officescene
