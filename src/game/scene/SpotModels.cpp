/*
 * Supplies the shapes for what can be bought at a purchase point. Build picks a furniture kind by
 * spot number, and the kind's function adds parts to the given model, using the entry number to
 * make later upgrades larger or fuller. The functions only add parts, so each call expects a fresh
 * model. Positions are relative to the spot, with y 0 as the ground, and many sizes derive from
 * one width or scale, so changing that one value shifts the related parts too.
 */
#include "game/scene/SpotModels.h"

#include "engine/model/Model.h"
#include "game/scene/FurnitureModels.h"
#include "game/scene/ModelKit.h"
#include "game/scene/Palette.h"

namespace officescene {

namespace {

using engine::ModelPart;
using engine::Primitive;

constexpr glm::vec4 kSofa{0.62f, 0.56f, 0.92f, 1.0f};
constexpr glm::vec4 kCushion{0.98f, 0.72f, 0.78f, 1.0f};
constexpr glm::vec4 kAquaWater{0.45f, 0.78f, 0.95f, 0.8f};
constexpr glm::vec4 kFish{1.0f, 0.6f, 0.3f, 1.0f};
constexpr glm::vec4 kArcade{0.36f, 0.3f, 0.6f, 1.0f};
constexpr glm::vec4 kRug{0.95f, 0.7f, 0.55f, 1.0f};
constexpr glm::vec4 kRugBorder{0.98f, 0.88f, 0.6f, 1.0f};
constexpr glm::vec4 kBookA{0.95f, 0.55f, 0.5f, 1.0f};
constexpr glm::vec4 kBookB{0.5f, 0.7f, 0.95f, 1.0f};
constexpr glm::vec4 kMarble{0.96f, 0.95f, 0.98f, 1.0f};

// The shared scale for upgrades: 1.0, 1.3 and 1.6 for entries 0, 1 and 2.
float Grow(std::size_t entry) { return 1.0f + 0.3f * static_cast<float>(entry); }

// Entries 0 and 1 are the ordinary plant at scale 1.2 and 1.7; from entry 2 on it is the same
// tree, with no further growth.
void Plant(engine::Model& model, std::size_t entry) {
  if (entry < 2) {
    FurnitureModels::Plant(model, 1.2f + 0.5f * static_cast<float>(entry));
    return;
  }
  // The tree: a trunk in a big pot under a round crown.
  model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.0f, 0.3f, 0.0f}, {0.8f, 0.6f, 0.8f}, Palette::Pot));
  // The trunk runs from 0.5 to 1.7, so its ends are hidden in the pot, which reaches 0.6, and in
  // the crown, which starts at 1.45.
  model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.0f, 1.1f, 0.0f}, {0.2f, 1.2f, 0.2f}, Palette::Wood));
  model.AddPart(ModelPart::Make(Primitive::Sphere, {0.0f, 2.1f, 0.0f}, {1.5f, 1.3f, 1.5f}, Palette::Leaf));
  model.AddPart(ModelPart::Make(Primitive::Sphere, {0.35f, 2.5f, 0.1f}, {0.9f, 0.8f, 0.9f}, Palette::Leaf));
  model.EnableShadow({0.8f, 0.8f}, 0.35f);
}

void Sofa(engine::Model& model, std::size_t entry) {
  // Widths of 1.6, 2.3 and 3.0 for the first three entries.
  const float width = 1.6f + 0.7f * static_cast<float>(entry);
  model.AddPart(ModelKit::Rounded({0.0f, 0.25f, 0.0f}, {width, 0.5f, 0.9f}, kSofa, 0.12f));
  model.AddPart(ModelKit::Rounded({0.0f, 0.7f, -0.35f}, {width, 0.7f, 0.25f}, kSofa, 0.1f));
  // The armrests are centred on the seat's ends, so the whole sofa is 0.25 wider than `width`.
  for (const float side : {-1.0f, 1.0f})
    model.AddPart(ModelKit::Rounded({side * width * 0.5f, 0.45f, 0.0f}, {0.25f, 0.6f, 0.9f}, kSofa, 0.1f));
  // One cushion more per upgrade, 0.8 apart and centred as a row: entry 2 puts them at -0.8, 0 and
  // 0.8.
  for (std::size_t c = 0; c <= entry; ++c)
    model.AddPart(ModelKit::Rounded({-0.4f * static_cast<float>(entry) + 0.8f * static_cast<float>(c), 0.65f, -0.15f},
                                    {0.45f, 0.4f, 0.15f}, kCushion, 0.08f));
  model.EnableShadow({width * 0.55f, 0.5f}, 0.3f);
}

// Each upgrade widens the counter by 0.8 and adds two cups.
void Coffee(engine::Model& model, std::size_t entry) {
  // A counter that grows into a coffee bar, with the machine on top.
  const float width = 0.8f + 0.8f * static_cast<float>(entry);
  model.AddPart(ModelKit::Rounded({0.0f, 0.45f, 0.0f}, {width, 0.9f, 0.6f}, Palette::PaleWood, 0.05f));
  model.AddPart(ModelKit::Rounded({0.0f, 1.15f, 0.0f}, {0.5f, 0.5f, 0.4f}, Palette::Metal, 0.06f));
  model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.1f, 1.0f, 0.22f}, {0.12f, 0.14f, 0.12f}, Palette::Paper));
  // No cups at entry 0, then two, then four, in alternating colours from the left end. They are
  // 0.14 tall around 0.97, so they stand on the counter top at 0.9.
  for (std::size_t cup = 0; cup < entry * 2; ++cup)
    model.AddPart(ModelPart::Make(Primitive::Cylinder,
                                  {-width * 0.5f + 0.25f + 0.3f * static_cast<float>(cup), 0.97f, 0.1f},
                                  {0.14f, 0.14f, 0.14f}, cup % 2 ? kCushion : Palette::Paper));
  model.EnableShadow({width * 0.55f, 0.4f}, 0.3f);
}

// Height grows by 0.5 per upgrade, the same as the spacing of the rows, so each upgrade makes room
// for exactly one more row. Entry 0 has two rows in 1.2, entry 2 has four in 2.2, where the top
// books end at 2.02. Change the two steps together.
void Bookshelf(engine::Model& model, std::size_t entry) {
  const float height = 1.2f + 0.5f * static_cast<float>(entry);
  const float width = 1.2f + 0.4f * static_cast<float>(entry);
  model.AddPart(ModelKit::Rounded({0.0f, height * 0.5f, 0.0f}, {width, height, 0.45f}, Palette::Wood, 0.04f));
  const int rows = static_cast<int>(entry) + 2;
  // The four books are spaced by a fifth of the width, from -0.3 to 0.3 of it, so they spread out
  // as the shelf widens.
  for (int row = 0; row < rows; ++row)
    for (int book = 0; book < 4; ++book)
      model.AddPart(ModelPart::Make(Primitive::Box,
                                    {-width * 0.3f + width * 0.2f * static_cast<float>(book),
                                     0.35f + 0.5f * static_cast<float>(row), 0.18f},
                                    {0.18f, 0.34f, 0.12f}, (row + book) % 2 ? kBookA : kBookB));
  model.EnableShadow({width * 0.55f, 0.35f}, 0.3f);
}

void Aquarium(engine::Model& model, std::size_t entry) {
  const float width = 1.2f * Grow(entry);
  model.AddPart(ModelKit::Rounded({0.0f, 0.4f, 0.0f}, {width, 0.8f, 0.6f}, Palette::Wood, 0.04f));
  // The tank is centred at 1.25 and 0.9 tall, so its bottom meets the stand's top at 0.8.
  model.AddPart(ModelPart::Make(Primitive::Box, {0.0f, 1.25f, 0.0f}, {width * 0.95f, 0.9f, 0.55f}, kAquaWater));
  // One fish more per upgrade, every second one 0.15 higher. Entry 2 is 1.92 wide and has fish at
  // x -0.48, -0.08 and 0.32.
  for (std::size_t fish = 0; fish <= entry; ++fish)
    model.AddPart(ModelPart::Make(Primitive::Sphere,
                                  {-width * 0.25f + 0.4f * static_cast<float>(fish), 1.2f + 0.15f * static_cast<float>(fish % 2), 0.2f},
                                  {0.22f, 0.14f, 0.1f}, kFish));
  model.EnableShadow({width * 0.55f, 0.4f}, 0.3f);
}

void Arcade(engine::Model& model, std::size_t entry) {
  // One cabinet, then two, then three side by side.
  for (std::size_t cab = 0; cab <= entry; ++cab) {
    // Centres the row on the spot: -0.45 and 0.45 for two cabinets, -0.9, 0 and 0.9 for three.
    // Cabinets are 0.75 wide, so 0.15 stays free between them.
    const float x = (static_cast<float>(cab) - static_cast<float>(entry) * 0.5f) * 0.9f;
    model.AddPart(ModelKit::Rounded({x, 0.85f, 0.0f}, {0.75f, 1.7f, 0.7f}, kArcade, 0.06f));
    model.AddPart(ModelPart::Make(Primitive::Box, {x, 1.25f, 0.36f}, {0.55f, 0.45f, 0.02f}, Palette::Screen));
    model.AddPart(ModelPart::Make(Primitive::Sphere, {x, 0.9f, 0.4f}, {0.12f, 0.12f, 0.12f}, kFish));
  }
  // Grows by half the cabinet spacing per upgrade, to keep pace with the row on both sides.
  model.EnableShadow({0.5f + 0.45f * static_cast<float>(entry), 0.4f}, 0.3f);
}

// Stacked flat layers whose tops lie at 0.02, 0.03 and, from the first upgrade on, 0.05, so that
// none flickers through another. The border shows because its layer is 0.2 larger each way. A rug
// lies on the ground and gets no shadow.
void Rug(engine::Model& model, std::size_t entry) {
  const float size = 1.8f * Grow(entry);
  model.AddPart(ModelPart::Make(Primitive::Box, {0.0f, 0.01f, 0.0f}, {size + 0.2f, 0.02f, size * 0.7f + 0.2f}, kRugBorder));
  model.AddPart(ModelPart::Make(Primitive::Box, {0.0f, 0.02f, 0.0f}, {size, 0.02f, size * 0.7f}, kRug));
  if (entry > 0)
    model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.0f, 0.04f, 0.0f}, {size * 0.4f, 0.02f, size * 0.3f}, kRugBorder));
}

// The pedestal keeps its size and only the gold parts grow.
void Trophy(engine::Model& model, std::size_t entry) {
  const float size = Grow(entry);
  model.AddPart(ModelKit::Rounded({0.0f, 0.5f, 0.0f}, {0.8f, 1.0f, 0.8f}, kMarble, 0.05f));
  model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.0f, 1.15f, 0.0f}, glm::vec3(0.2f, 0.3f, 0.2f) * size, Palette::Gold));
  // The ball's offset follows the scale, so its underside meets the top of the stem at any size:
  // 1.3 for entry 0, 1.39 for entry 2.
  model.AddPart(ModelPart::Make(Primitive::Sphere, {0.0f, 1.15f + 0.4f * size, 0.0f}, glm::vec3(0.5f) * size, Palette::Gold));
  model.EnableShadow({0.5f, 0.5f}, 0.3f);
}

void Fountain(engine::Model& model, std::size_t entry) {
  const float size = Grow(entry);
  model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.0f, 0.2f, 0.0f}, glm::vec3(1.4f, 0.4f, 1.4f) * size, kMarble));
  model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.0f, 0.38f, 0.0f}, glm::vec3(1.2f, 0.05f, 1.2f) * size, kAquaWater));
  // The column ends at 1.4 and the water on top starts at 1.3, so the two overlap and no gap
  // shows.
  model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.0f, 0.9f, 0.0f}, {0.2f, 1.0f, 0.2f}, kMarble));
  model.AddPart(ModelPart::Make(Primitive::Sphere, {0.0f, 1.45f, 0.0f}, {0.5f, 0.3f, 0.5f}, kAquaWater));
  // The shadow scales with the basin: 0.8 against a basin radius of 0.7 at entry 0.
  model.EnableShadow(glm::vec2(0.8f * size), 0.3f);
}

void Statue(engine::Model& model, std::size_t entry) {
  const float size = Grow(entry);
  model.AddPart(ModelKit::Rounded({0.0f, 0.3f, 0.0f}, {0.9f, 0.6f, 0.9f}, kMarble, 0.05f));
  // Body and head are offset from the plinth's top at 0.6 by multiples of the scale, so the figure
  // keeps its proportions as it grows. Their centres are at 1.1 and 1.7 for entry 0, and at 1.4
  // and 2.36 for entry 2.
  model.AddPart(ModelPart::Make(Primitive::Sphere, {0.0f, 0.6f + 0.5f * size, 0.0f}, glm::vec3(0.55f, 0.8f, 0.55f) * size, Palette::Gold));
  model.AddPart(ModelPart::Make(Primitive::Sphere, {0.0f, 0.6f + 1.1f * size, 0.0f}, glm::vec3(0.35f) * size, Palette::Gold));
  model.EnableShadow({0.5f, 0.5f}, 0.3f);
}

}  // namespace

// The case numbers are the spot numbers, so reordering spots changes which furniture stands where.
// Spot 9 and any higher number get the statue.
void SpotModels::Build(engine::Model& model, std::size_t spot, std::size_t entry) {
  switch (spot) {
    case 0: Plant(model, entry); break;
    case 1: Sofa(model, entry); break;
    case 2: Coffee(model, entry); break;
    case 3: Bookshelf(model, entry); break;
    case 4: Aquarium(model, entry); break;
    case 5: Arcade(model, entry); break;
    case 6: Rug(model, entry); break;
    case 7: Trophy(model, entry); break;
    case 8: Fountain(model, entry); break;
    default: Statue(model, entry); break;
  }
}

// The same door for every floor upgrade, as it takes no entry number.
void SpotModels::LiftDoor(engine::Model& model) {
  model.AddPart(ModelKit::Rounded({0.0f, 1.2f, 0.0f}, {1.8f, 2.4f, 0.12f}, Palette::Metal, 0.05f));
  // The dark seam starts at the door's front face, 0.06, and stands out by 0.02, which makes the
  // slab read as two door leaves.
  model.AddPart(ModelPart::Make(Primitive::Box, {0.0f, 1.15f, 0.07f}, {0.04f, 2.2f, 0.02f}, Palette::Ink));
  model.AddPart(ModelPart::Make(Primitive::Sphere, {0.0f, 2.6f, 0.07f}, {0.2f, 0.2f, 0.05f}, Palette::Gold));
}

}  // namespace officescene
