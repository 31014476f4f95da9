#pragma once
#include <array>
#include <cstddef>

#include <glm/vec4.hpp>

namespace officescene {

// What an employee wears at one level, over the shirt of their own (see
// Person). The nine looks rise in rank: a plain tee, a lanyard badge, a
// collar, a tie, glasses, a headset, a jacket, a dark suit, and at the top a
// purple suit with gold and a crown.
struct CharacterLook {
  static constexpr std::size_t LevelCount = 9;

  glm::vec4 pants{1.0f};
  bool badge = false;  // an id card on a lanyard
  bool collar = false;
  bool tie = false;
  glm::vec4 tieColor{1.0f};
  bool glasses = false;
  bool headset = false;
  bool jacket = false;  // the torso and sleeves take the jacket colour; the shirt shows at the front
  glm::vec4 jacketColor{1.0f};
  bool gold = false;  // gold on the shoulders and a crown

  // By level, 0 to 8.
  static const std::array<CharacterLook, LevelCount>& ByLevel();
};

enum class HairStyle { Short, Long, Bun, Curly };

// Who sits at a desk: skin, hair and the colour of their shirt stay theirs
// at every level, so that a full office is nine different people and a
// promotion changes the outfit, not the person.
struct Person {
  glm::vec4 skin{1.0f};
  glm::vec4 hair{1.0f};
  HairStyle hairStyle = HairStyle::Short;
  glm::vec4 shirt{1.0f};

  static const Person& ForDesk(std::size_t desk);
};

}  // namespace officescene
