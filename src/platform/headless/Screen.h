#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/common/ObjectLocator.h"

namespace platform::headless {

// What a player sees at one moment, and nothing more: the named objects on
// the screen (as dump-ui lists them), each with its point in script pixels
// and its label's text. The players decide from this alone.
class Screen {
 public:
  struct Shown {
    std::string name;
    glm::vec2 point{0.0f};  // script pixels: top left, y down
    std::string text;
  };

  // `size` turns the locator's input points into script pixels.
  static Screen Look(const platform::ObjectLocator& locator, glm::vec2 size);

  glm::vec2 Size() const { return _size; }

  bool Shows(const std::string& name) const { return _byName.count(name) != 0; }
  // The label's text; empty when the object is not shown or has none.
  const std::string& Text(const std::string& name) const;
  // The first whole number in the label ("LVL 3" gives 3, "100%" 100, "1000" 1000).
  std::optional<int> Number(const std::string& name) const;
  // Everything shown, in the scene's order.
  const std::vector<Shown>& Objects() const { return _objects; }

 private:
  glm::vec2 _size{0.0f};
  std::vector<Shown> _objects;
  std::unordered_map<std::string, std::size_t> _byName;
};

}  // namespace platform::headless
