#include "game/scene/CharacterLook.h"

namespace officescene {

namespace {

constexpr glm::vec4 kJeans{0.45f, 0.52f, 0.72f, 1.0f};
constexpr glm::vec4 kChinos{0.72f, 0.62f, 0.5f, 1.0f};
constexpr glm::vec4 kSlate{0.38f, 0.4f, 0.5f, 1.0f};
constexpr glm::vec4 kNavy{0.2f, 0.24f, 0.42f, 1.0f};
constexpr glm::vec4 kRoyal{0.36f, 0.2f, 0.52f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.26f, 1.0f};

CharacterLook Look(glm::vec4 pants) {
  CharacterLook look;
  look.pants = pants;
  return look;
}

}  // namespace

const std::array<CharacterLook, CharacterLook::LevelCount>& CharacterLook::ByLevel() {
  static const std::array<CharacterLook, LevelCount> looks = [] {
    std::array<CharacterLook, LevelCount> l{};
    l[0] = Look(kJeans);  // the intern's tee
    l[1] = Look(kJeans);  // and an id badge
    l[1].badge = true;
    l[2] = Look(kChinos);  // a polo collar
    l[2].collar = true;
    l[3] = l[2];  // and a tie
    l[3].tie = true;
    l[3].tieColor = {0.4f, 0.55f, 0.92f, 1.0f};
    l[4] = Look(kSlate);  // and glasses
    l[4].collar = true;
    l[4].tie = true;
    l[4].tieColor = {0.3f, 0.36f, 0.7f, 1.0f};
    l[4].glasses = true;
    l[5] = l[4];  // the team lead's headset
    l[5].tieColor = {0.2f, 0.62f, 0.5f, 1.0f};
    l[5].headset = true;
    l[6] = Look(kSlate);  // a grey jacket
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
  // Nine people, one per desk, apart in skin, hair (colour and style) and
  // shirt, so that each reads at a glance from above.
  static const std::array<Person, 9> people{{
      {{1.0f, 0.86f, 0.74f, 1.0f}, {0.42f, 0.28f, 0.2f, 1.0f}, HairStyle::Short, {0.82f, 0.82f, 0.86f, 1.0f}},
      {{0.86f, 0.66f, 0.5f, 1.0f}, {0.16f, 0.13f, 0.14f, 1.0f}, HairStyle::Long, {0.5f, 0.8f, 0.78f, 1.0f}},
      {{1.0f, 0.9f, 0.8f, 1.0f}, {0.95f, 0.78f, 0.42f, 1.0f}, HairStyle::Bun, {0.98f, 0.62f, 0.62f, 1.0f}},
      {{0.62f, 0.45f, 0.34f, 1.0f}, {0.1f, 0.08f, 0.1f, 1.0f}, HairStyle::Curly, {0.98f, 0.84f, 0.4f, 1.0f}},
      {{0.96f, 0.8f, 0.66f, 1.0f}, {0.8f, 0.4f, 0.22f, 1.0f}, HairStyle::Short, {0.62f, 0.84f, 0.5f, 1.0f}},
      {{0.45f, 0.32f, 0.25f, 1.0f}, {0.14f, 0.1f, 0.1f, 1.0f}, HairStyle::Bun, {0.72f, 0.62f, 0.95f, 1.0f}},
      {{0.98f, 0.82f, 0.7f, 1.0f}, {0.72f, 0.72f, 0.76f, 1.0f}, HairStyle::Short, {0.55f, 0.72f, 0.98f, 1.0f}},
      {{0.78f, 0.58f, 0.42f, 1.0f}, {0.55f, 0.3f, 0.5f, 1.0f}, HairStyle::Long, {0.99f, 0.72f, 0.45f, 1.0f}},
      {{0.7f, 0.5f, 0.38f, 1.0f}, {0.3f, 0.2f, 0.16f, 1.0f}, HairStyle::Curly, {0.97f, 0.97f, 0.99f, 1.0f}},
  }};
  return people.at(desk % people.size());
}

}  // namespace officescene
