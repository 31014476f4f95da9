#include "game/cues/MissingCoinsTag.h"

#include "engine/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/cues/CueClips.h"
#include "game/look/Palette.h"

namespace officescene {

namespace {

using engine::ui::Sprite;

constexpr float kPopSeconds = 0.3f;

}  // namespace

MissingCoinsTag& MissingCoinsTag::Build(engine::SceneObject& parent, const std::string& name, const Placement& at,
                                        bool reducedMotion) {
  auto& tag = parent.AddComponent<MissingCoinsTag>();
  engine::SceneObject& pill = WidgetKit::Group(parent, {}, at).Object();
  const Placement fill{{0.5f, 0.5f}, {0.0f, 0.0f}, at.size};
  Placement shadow = fill;
  shadow.position.y -= 5.0f;
  WidgetKit::Image(pill, {}, Sprite::Bar, Palette::DropShadow, shadow);
  WidgetKit::Image(pill, {}, Sprite::Bar, Palette::Paper, fill);
  const float icon = at.size.y * 0.7f;
  // The coin at the left end, the number in the rest.
  const float inset = (at.size.y - icon) * 0.5f;
  WidgetKit::Image(pill, {}, Sprite::Coin, Palette::White, {{0.0f, 0.5f}, {inset, 0.0f}, {icon, icon}, {0.0f, 0.5f}});
  const float numberFrom = inset * 2.0f + icon;
  tag._label = &WidgetKit::Fit(WidgetKit::Label(
      pill, name, "", at.size.y * 0.62f, Palette::Shortfall,
      {{0.0f, 0.5f}, {numberFrom, 0.0f}, {at.size.x - numberFrom - inset, at.size.y * 0.8f}, {0.0f, 0.5f}}));
  if (!reducedMotion) {
    tag._pop = &pill.AddComponent<engine::AnimationPlayer>();
    tag._pop->AddClip("pop", CueClips::PopIn(kPopSeconds));
  }
  tag._tag = &pill;
  pill.SetActive(false);
  return tag;
}

void MissingCoinsTag::Show(std::int64_t missing) {
  _label->SetText("-" + engine::FormatInt(missing));
  _tag->SetActive(true);
  if (_pop) _pop->Play("pop");
  _left = ShowSeconds;
}

void MissingCoinsTag::Update() {
  if (_left <= 0.0f) return;
  _left -= DeltaTime();
  if (_left <= 0.0f) _tag->SetActive(false);
}

}  // namespace officescene
