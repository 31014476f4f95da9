#include "scenario/InProcessOffice.h"

#include "engine/SceneObject.h"
#include "game/domain/Profile.h"
#include "game/storage/ProfileJsonWriter.h"
#include "platform/common/ScreenBounds.h"
#include "scenario/OfficeRun.h"

namespace scenario {

namespace {

std::string AfterTheTutorial() {
  Profile profile;
  profile.FinishTutorial();
  return ProfileJsonWriter::Write(profile);
}

}  // namespace

InProcessOffice::InProcessOffice(const std::string& profile, glm::vec2 screen)
    : _clock(engine::DateTime()), _random(1), _game({&_log, &_store, &_clock, &_random, &_analytics}, nullptr, {}) {
  _store.SetString("Profile", profile.empty() ? AfterTheTutorial() : profile);
  _game.GetScene().SetScreenSize(screen);
  _game.Start();
}

void InProcessOffice::Frames(int frames) {
  for (int frame = 0; frame < frames; ++frame) _game.Frame(1.0f / kFps);
}

std::optional<engine::ui::Rect> InProcessOffice::Drawn(const std::string& name) {
  const engine::SceneObject* object = Scene().Find(name);
  if (!object || !object->ActiveInHierarchy()) return std::nullopt;
  const auto box = platform::ScreenBounds(Scene()).Of(*object);
  if (!box) return std::nullopt;
  const float height = Scene().ScreenSize().y;
  return engine::ui::Rect{{box->rect.min.x, height - box->rect.max.y}, {box->rect.max.x, height - box->rect.min.y}};
}

}  // namespace scenario
