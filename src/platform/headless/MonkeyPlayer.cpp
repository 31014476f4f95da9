#include "platform/headless/MonkeyPlayer.h"

namespace platform::headless {

namespace {

// Pinches and pans stay in the middle of the screen, so that no finger leaves it.
constexpr float kMiddleFrom = 0.25f;
constexpr float kMiddleTo = 0.75f;

bool InTheMiddle(glm::vec2 point, glm::vec2 size) {
  return point.x >= kMiddleFrom * size.x && point.x <= kMiddleTo * size.x && point.y >= kMiddleFrom * size.y &&
         point.y <= kMiddleTo * size.y;
}

}  // namespace

const Screen::Shown& MonkeyPlayer::AnyObject(const Screen& screen) {
  const std::vector<Screen::Shown>& objects = screen.Objects();
  return objects[static_cast<std::size_t>(_random.Range(0, static_cast<int>(objects.size())))];
}

Player::Decision MonkeyPlayer::Decide(const Screen& screen) {
  Decision decision;
  decision.lookAgainSeconds = _random.Range(1.0f, 4.0f);
  if (screen.Objects().empty()) return decision;
  const glm::vec2 size = screen.Size();
  const int choice = _random.Range(0, 10);
  if (choice < 5) {
    decision.move = MakeLine(Verb::Tap, {AnyObject(screen).name});
  } else if (choice < 7) {
    const std::string from = AnyObject(screen).name;
    decision.move = MakeLine(Verb::Drag, {from, AnyObject(screen).name});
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
