#include "platform/headless/Screen.h"

#include <cctype>
#include <limits>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace platform::headless {

Screen Screen::Look(const platform::ObjectLocator& locator, glm::vec2 size) {
  Screen screen;
  screen._size = size;
  const std::vector<platform::ObjectLocator::Shown> shown = locator.ShownObjects();
  // A bot looks every few game seconds at a hundred objects or more: room
  // for them all at once, not a regrowth and a rehash along the way.
  screen._objects.reserve(shown.size());
  screen._byName.reserve(shown.size());
  for (const auto& [object, point] : shown) {
    const auto* label = object->GetComponent<engine::ui::Text>();
    screen._byName.emplace(object->Name(), screen._objects.size());
    screen._objects.push_back({object->Name(), {point.x, size.y - point.y}, label ? label->GetText() : ""});
  }
  return screen;
}

const std::string& Screen::Text(const std::string& name) const {
  static const std::string none;
  const auto found = _byName.find(name);
  return found == _byName.end() ? none : _objects[found->second].text;
}

std::optional<int> Screen::Number(const std::string& name) const {
  const std::string& text = Text(name);
  std::size_t at = 0;
  while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == text.size()) return std::nullopt;
  long long value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = value * 10 + (text[at] - '0');
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace platform::headless
