#include "platform/headless/MonkeyPlayer.h"

#include <string_view>

namespace platform::headless {

namespace {

// Pinches and pans stay in the middle of the screen, so that no finger leaves it.
constexpr float kMiddleFrom = 0.25f;
constexpr float kMiddleTo = 0.75f;

// "TaskCard3", "Desk0", "BuyItem7": a prefix and a number, nothing more.
bool Numbered(const std::string& name, std::string_view prefix) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

bool Matches(const std::string& name, MonkeyPlayer::Aim aim) {
  switch (aim) {
    case MonkeyPlayer::Aim::Card: return Numbered(name, "TaskCard");
    case MonkeyPlayer::Aim::Desk: return Numbered(name, "Desk");
    case MonkeyPlayer::Aim::Touchable: break;
  }
  return name.ends_with("Button") || Numbered(name, "TaskCard") || Numbered(name, "Desk") ||
         Numbered(name, "BuyItem") || Numbered(name, "BuyFloor");
}

bool InTheMiddle(glm::vec2 point, glm::vec2 size) {
  return point.x >= kMiddleFrom * size.x && point.x <= kMiddleTo * size.x && point.y >= kMiddleFrom * size.y &&
         point.y <= kMiddleTo * size.y;
}

}  // namespace

const Screen::Shown& MonkeyPlayer::AnyObject(const Screen& screen) {
  const std::vector<Screen::Shown>& objects = screen.Objects();
  return objects[static_cast<std::size_t>(_random.Range(0, static_cast<int>(objects.size())))];
}

const Screen::Shown& MonkeyPlayer::Aimed(const Screen& screen, Aim aim) {
  std::vector<const Screen::Shown*> aimed;
  for (const Screen::Shown& object : screen.Objects())
    if (Matches(object.name, aim)) aimed.push_back(&object);
  if (aimed.empty()) return AnyObject(screen);
  return *aimed[static_cast<std::size_t>(_random.Range(0, static_cast<int>(aimed.size())))];
}

Player::Decision MonkeyPlayer::Decide(const Screen& screen) {
  Decision decision;
  decision.lookAgainSeconds = _random.Range(1.0f, 4.0f);
  if (screen.Objects().empty()) return decision;
  const glm::vec2 size = screen.Size();
  const int choice = _random.Range(0, 10);
  // Seven in ten aim at what looks touchable, the rest at anything at all.
  const bool aiming = _random.Range(0, 10) < 7;
  if (choice < 5) {
    decision.move = MakeLine(Verb::Tap, {aiming ? Aimed(screen, Aim::Touchable).name : AnyObject(screen).name});
  } else if (choice < 7) {
    const std::string from = aiming ? Aimed(screen, Aim::Card).name : AnyObject(screen).name;
    decision.move = MakeLine(Verb::Drag, {from, aiming ? Aimed(screen, Aim::Desk).name : AnyObject(screen).name});
  } else if (choice < 9) {
    const auto any = [&] { return _random.Range(kMiddleFrom, kMiddleTo); };
    decision.move = MakeLine(Verb::DragAt, {}, {any() * size.x, any() * size.y, any() * size.x, any() * size.y});
  } else {
    const Screen::Shown& around = AnyObject(screen);
    if (InTheMiddle(around.point, size))
      decision.move = MakeLine(Verb::Pinch, {around.name}, {_random.Range(0.6f, 1.6f)});
  }
  return decision;
}

}  // namespace platform::headless
