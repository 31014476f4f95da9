#include "game/scene/SpotModels.h"

#include "engine/model/Model.h"
#include "game/look/ModelKit.h"
#include "game/look/Palette.h"
#include "game/scene/FurnitureModels.h"

namespace officescene {

namespace {

using engine::ModelPart;
using engine::Primitive;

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
  const float width = 1.6f + 0.7f * static_cast<float>(entry);
  model.AddPart(ModelKit::Rounded({0.0f, 0.25f, 0.0f}, {width, 0.5f, 0.9f}, Palette::Sofa, 0.12f));
  model.AddPart(ModelKit::Rounded({0.0f, 0.7f, -0.35f}, {width, 0.7f, 0.25f}, Palette::Sofa, 0.1f));
  for (const float side : {-1.0f, 1.0f})
    model.AddPart(ModelKit::Rounded({side * width * 0.5f, 0.45f, 0.0f}, {0.25f, 0.6f, 0.9f}, Palette::Sofa, 0.1f));
  for (std::size_t c = 0; c <= entry; ++c)
    model.AddPart(ModelKit::Rounded({-0.4f * static_cast<float>(entry) + 0.8f * static_cast<float>(c), 0.65f, -0.15f},
                                    {0.45f, 0.4f, 0.15f}, Palette::Cushion, 0.08f));
  model.EnableShadow({width * 0.55f, 0.5f}, 0.3f);
}

void CoffeeBar(engine::Model& model, std::size_t entry) {
  // A counter that grows into a coffee bar, with the machine on top.
  const float width = 0.8f + 0.8f * static_cast<float>(entry);
  model.AddPart(ModelKit::Rounded({0.0f, 0.45f, 0.0f}, {width, 0.9f, 0.6f}, Palette::PaleWood, 0.05f));
  model.AddPart(ModelKit::Rounded({0.0f, 1.15f, 0.0f}, {0.5f, 0.5f, 0.4f}, Palette::Metal, 0.06f));
  model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.1f, 1.0f, 0.22f}, {0.12f, 0.14f, 0.12f}, Palette::Paper));
  for (std::size_t cup = 0; cup < entry * 2; ++cup)
    model.AddPart(ModelPart::Make(Primitive::Cylinder,
                                  {-width * 0.5f + 0.25f + 0.3f * static_cast<float>(cup), 0.97f, 0.1f},
                                  {0.14f, 0.14f, 0.14f}, cup % 2 ? Palette::Cushion : Palette::Paper));
  model.EnableShadow({width * 0.55f, 0.4f}, 0.3f);
}

void Bookshelf(engine::Model& model, std::size_t entry) {
  const float height = 1.2f + 0.5f * static_cast<float>(entry);
  const float width = 1.2f + 0.4f * static_cast<float>(entry);
  model.AddPart(ModelKit::Rounded({0.0f, height * 0.5f, 0.0f}, {width, height, 0.45f}, Palette::Wood, 0.04f));
  const int rows = static_cast<int>(entry) + 2;
  for (int row = 0; row < rows; ++row)
    for (int book = 0; book < 4; ++book)
      model.AddPart(ModelPart::Make(
          Primitive::Box,
          {-width * 0.3f + width * 0.2f * static_cast<float>(book), 0.35f + 0.5f * static_cast<float>(row), 0.18f},
          {0.18f, 0.34f, 0.12f}, (row + book) % 2 ? Palette::BookRed : Palette::BookBlue));
  model.EnableShadow({width * 0.55f, 0.35f}, 0.3f);
}

void Aquarium(engine::Model& model, std::size_t entry) {
  const float width = 1.2f * Grow(entry);
  model.AddPart(ModelKit::Rounded({0.0f, 0.4f, 0.0f}, {width, 0.8f, 0.6f}, Palette::Wood, 0.04f));
  model.AddPart(ModelPart::Make(Primitive::Box, {0.0f, 1.25f, 0.0f}, {width * 0.95f, 0.9f, 0.55f}, Palette::AquaWater));
  for (std::size_t fish = 0; fish <= entry; ++fish)
    model.AddPart(ModelPart::Make(
        Primitive::Sphere,
        {-width * 0.25f + 0.4f * static_cast<float>(fish), 1.2f + 0.15f * static_cast<float>(fish % 2), 0.2f},
        {0.22f, 0.14f, 0.1f}, Palette::Fish));
  model.EnableShadow({width * 0.55f, 0.4f}, 0.3f);
}

void Arcade(engine::Model& model, std::size_t entry) {
  // One cabinet, then two, then three side by side.
  for (std::size_t cab = 0; cab <= entry; ++cab) {
    const float x = (static_cast<float>(cab) - static_cast<float>(entry) * 0.5f) * 0.9f;
    model.AddPart(ModelKit::Rounded({x, 0.85f, 0.0f}, {0.75f, 1.7f, 0.7f}, Palette::Arcade, 0.06f));
    model.AddPart(ModelPart::Make(Primitive::Box, {x, 1.25f, 0.36f}, {0.55f, 0.45f, 0.02f}, Palette::Screen));
    model.AddPart(ModelPart::Make(Primitive::Sphere, {x, 0.9f, 0.4f}, {0.12f, 0.12f, 0.12f}, Palette::Fish));
  }
  model.EnableShadow({0.5f + 0.45f * static_cast<float>(entry), 0.4f}, 0.3f);
}

void Rug(engine::Model& model, std::size_t entry) {
  const float size = 1.8f * Grow(entry);
  model.AddPart(ModelPart::Make(Primitive::Box, {0.0f, 0.01f, 0.0f}, {size + 0.2f, 0.02f, size * 0.7f + 0.2f},
                                Palette::RugBorder));
  model.AddPart(ModelPart::Make(Primitive::Box, {0.0f, 0.02f, 0.0f}, {size, 0.02f, size * 0.7f}, Palette::Rug));
  if (entry > 0)
    model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.0f, 0.04f, 0.0f}, {size * 0.4f, 0.02f, size * 0.3f},
                                  Palette::RugBorder));
}

void Trophy(engine::Model& model, std::size_t entry) {
  const float size = Grow(entry);
  model.AddPart(ModelKit::Rounded({0.0f, 0.5f, 0.0f}, {0.8f, 1.0f, 0.8f}, Palette::Marble, 0.05f));
  model.AddPart(
      ModelPart::Make(Primitive::Cylinder, {0.0f, 1.15f, 0.0f}, glm::vec3(0.2f, 0.3f, 0.2f) * size, Palette::Gold));
  model.AddPart(
      ModelPart::Make(Primitive::Sphere, {0.0f, 1.15f + 0.4f * size, 0.0f}, glm::vec3(0.5f) * size, Palette::Gold));
  model.EnableShadow({0.5f, 0.5f}, 0.3f);
}

void Fountain(engine::Model& model, std::size_t entry) {
  const float size = Grow(entry);
  model.AddPart(
      ModelPart::Make(Primitive::Cylinder, {0.0f, 0.2f, 0.0f}, glm::vec3(1.4f, 0.4f, 1.4f) * size, Palette::Marble));
  model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.0f, 0.38f, 0.0f}, glm::vec3(1.2f, 0.05f, 1.2f) * size,
                                Palette::AquaWater));
  model.AddPart(ModelPart::Make(Primitive::Cylinder, {0.0f, 0.9f, 0.0f}, {0.2f, 1.0f, 0.2f}, Palette::Marble));
  model.AddPart(ModelPart::Make(Primitive::Sphere, {0.0f, 1.45f, 0.0f}, {0.5f, 0.3f, 0.5f}, Palette::AquaWater));
  model.EnableShadow(glm::vec2(0.8f * size), 0.3f);
}

void Statue(engine::Model& model, std::size_t entry) {
  const float size = Grow(entry);
  model.AddPart(ModelKit::Rounded({0.0f, 0.3f, 0.0f}, {0.9f, 0.6f, 0.9f}, Palette::Marble, 0.05f));
  model.AddPart(ModelPart::Make(Primitive::Sphere, {0.0f, 0.6f + 0.5f * size, 0.0f},
                                glm::vec3(0.55f, 0.8f, 0.55f) * size, Palette::Gold));
  model.AddPart(
      ModelPart::Make(Primitive::Sphere, {0.0f, 0.6f + 1.1f * size, 0.0f}, glm::vec3(0.35f) * size, Palette::Gold));
  model.EnableShadow({0.5f, 0.5f}, 0.3f);
}

// What a floor upgrade leaves behind for the moment it is bought: a lift door.
void LiftDoor(engine::Model& model) {
  model.AddPart(ModelKit::Rounded({0.0f, 1.2f, 0.0f}, {1.8f, 2.4f, 0.12f}, Palette::Metal, 0.05f));
  model.AddPart(ModelPart::Make(Primitive::Box, {0.0f, 1.15f, 0.07f}, {0.04f, 2.2f, 0.02f}, Palette::Ink));
  model.AddPart(ModelPart::Make(Primitive::Sphere, {0.0f, 2.6f, 0.07f}, {0.2f, 0.2f, 0.05f}, Palette::Gold));
}

}  // namespace

void SpotModels::Build(engine::Model& model, OfficeCatalog::Look look, std::size_t entry) {
  using Look = OfficeCatalog::Look;
  switch (look) {
    case Look::Plant: Plant(model, entry); break;
    case Look::Sofa: Sofa(model, entry); break;
    case Look::CoffeeBar: CoffeeBar(model, entry); break;
    case Look::Bookshelf: Bookshelf(model, entry); break;
    case Look::Aquarium: Aquarium(model, entry); break;
    case Look::Arcade: Arcade(model, entry); break;
    case Look::Rug: Rug(model, entry); break;
    case Look::Trophy: Trophy(model, entry); break;
    case Look::Fountain: Fountain(model, entry); break;
    case Look::Statue: Statue(model, entry); break;
    case Look::Lift: LiftDoor(model); break;
  }
}

void SpotModels::Lift(engine::Model& model) {
  // The frame, set into the wall behind it, and the two doors.
  model.AddPart(ModelKit::Rounded({0.0f, 1.55f, -0.05f}, {2.5f, 3.1f, 0.2f}, Palette::Metal, 0.08f));
  for (const float side : {-1.0f, 1.0f})
    model.AddPart(ModelKit::Rounded({side * 0.51f, 1.3f, 0.08f}, {1.0f, 2.5f, 0.08f}, Palette::Laptop, 0.03f));
  model.AddPart(ModelPart::Make(Primitive::Box, {0.0f, 1.3f, 0.13f}, {0.03f, 2.5f, 0.02f}, Palette::Ink));
  // The lamp over the doors, an arrow pointing up, and the call button.
  model.AddPart(ModelKit::Rounded({0.0f, 2.85f, 0.08f}, {0.9f, 0.34f, 0.06f}, Palette::Ink, 0.1f));
  model.AddPart(ModelPart::Make(Primitive::Sphere, {0.0f, 2.85f, 0.12f}, {0.22f, 0.22f, 0.05f}, Palette::Gold));
  model.AddPart(ModelKit::Rounded({1.45f, 1.3f, 0.05f}, {0.22f, 0.5f, 0.06f}, Palette::Metal, 0.05f));
  model.AddPart(ModelPart::Make(Primitive::Sphere, {1.45f, 1.38f, 0.09f}, {0.12f, 0.12f, 0.04f}, Palette::Gold));
  model.EnableShadow({1.3f, 0.3f}, 0.25f);
}

}  // namespace officescene
