/*
 * Fills two fixed tables, the clothes for the nine levels and the skin and hair of five people,
 * each on its first use, and hands them out by reference. The clothes are filled from level 0
 * upward, because some levels begin as a copy of the one below and change only what differs. The
 * helper sets shirt and pants and leaves the other fields at their defaults, so a level made with
 * it starts without accessories.
 */
#include "game/scene/CharacterLook.h"

namespace officescene {

namespace {

constexpr glm::vec4 kJeans{0.45f, 0.52f, 0.72f, 1.0f};
constexpr glm::vec4 kChinos{0.72f, 0.62f, 0.5f, 1.0f};
constexpr glm::vec4 kSlate{0.38f, 0.4f, 0.5f, 1.0f};
constexpr glm::vec4 kNavy{0.2f, 0.24f, 0.42f, 1.0f};
constexpr glm::vec4 kRoyal{0.36f, 0.2f, 0.52f, 1.0f};
constexpr glm::vec4 kWhiteShirt{0.97f, 0.97f, 0.99f, 1.0f};
constexpr glm::vec4 kPaleBlueShirt{0.8f, 0.88f, 0.99f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.26f, 1.0f};

CharacterLook Look(glm::vec4 shirt, glm::vec4 pants) {
  CharacterLook look;
  look.shirt = shirt;
  look.pants = pants;
  return look;
}

}  // namespace

const std::array<CharacterLook, CharacterLook::LevelCount>& CharacterLook::ByLevel() {
  static const std::array<CharacterLook, LevelCount> looks = [] {
    std::array<CharacterLook, LevelCount> l{};
    l[0] = Look({0.82f, 0.82f, 0.86f, 1.0f}, kJeans);  // the intern's grey tee
    l[1] = Look({0.5f, 0.8f, 0.78f, 1.0f}, kJeans);    // a teal tee
    l[2] = Look({0.62f, 0.84f, 0.5f, 1.0f}, kChinos);  // a green polo
    l[2].collar = true;
    l[3] = Look(kWhiteShirt, kChinos);  // shirt and tie
    l[3].collar = true;
    l[3].tie = true;
    l[3].tieColor = {0.4f, 0.55f, 0.92f, 1.0f};
    l[4] = Look(kPaleBlueShirt, kSlate);  // and glasses
    l[4].collar = true;
    l[4].tie = true;
    l[4].tieColor = {0.3f, 0.36f, 0.7f, 1.0f};
    l[4].glasses = true;
    l[5] = l[4];  // the team lead's headset
    l[5].shirt = kWhiteShirt;
    l[5].tieColor = {0.2f, 0.62f, 0.5f, 1.0f};
    l[5].headset = true;
    // Starts afresh instead of copying level 5, so the collar and headset are off again, while tie
    // and glasses have to be set once more.
    l[6] = Look(kWhiteShirt, kSlate);  // a grey jacket
    l[6].tie = true;
    l[6].tieColor = {0.85f, 0.45f, 0.3f, 1.0f};
    l[6].glasses = true;
    l[6].jacket = true;
    l[6].jacketColor = {0.58f, 0.6f, 0.68f, 1.0f};
    l[7] = l[6];  // the dark suit with a red tie
    l[7].pants = kNavy;
    l[7].jacketColor = kNavy;
    l[7].tieColor = {0.85f, 0.22f, 0.25f, 1.0f};
    l[7].headset = true;
    // The white shirt, tie and jacket flag come along with the copy; so do glasses and headset,
    // which are cleared below.
    l[8] = l[7];  // the boss: purple and gold, crowned
    l[8].pants = kRoyal;
    l[8].jacketColor = kRoyal;
    l[8].tieColor = kGold;
    l[8].glasses = false;
    l[8].headset = false;
    l[8].gold = true;
    return l;
  }();
  return looks;
}

const Person& Person::ForDesk(std::size_t desk) {
  static const std::array<Person, 5> people{{
      {{1.0f, 0.86f, 0.74f, 1.0f}, {0.42f, 0.28f, 0.2f, 1.0f}},
      {{0.86f, 0.66f, 0.5f, 1.0f}, {0.16f, 0.13f, 0.14f, 1.0f}},
      {{1.0f, 0.9f, 0.8f, 1.0f}, {0.95f, 0.78f, 0.42f, 1.0f}},
      {{0.62f, 0.45f, 0.34f, 1.0f}, {0.1f, 0.08f, 0.1f, 1.0f}},
      {{0.96f, 0.8f, 0.66f, 1.0f}, {0.8f, 0.4f, 0.22f, 1.0f}},
  }};
  // The remainder keeps the index in range: desk 7 shares the person at index 2 with desk 2.
  return people[desk % people.size()];
}

}  // namespace officescene
