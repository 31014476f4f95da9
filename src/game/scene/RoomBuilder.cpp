#include "game/scene/RoomBuilder.h"

#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/model/Model.h"
#include "game/scene/FurnitureModels.h"
#include "game/scene/ModelKit.h"
#include "game/scene/Palette.h"

namespace officescene {

namespace {

using engine::Primitive;

constexpr float kBackWallZ = -6.9f;
constexpr float kSideWallX = 8.6f;
constexpr float kWallHeight = 3.0f;
constexpr float kFloorFront = 20.0f;  // under the camera and beyond
constexpr glm::vec4 kFrame{0.9f, 0.86f, 0.95f, 1.0f};
constexpr glm::vec4 kBook[]{
    {0.95f, 0.55f, 0.5f, 1.0f}, {0.5f, 0.7f, 0.95f, 1.0f}, {0.98f, 0.82f, 0.45f, 1.0f}, {0.6f, 0.82f, 0.6f, 1.0f}};
constexpr glm::vec4 kWater{0.62f, 0.82f, 0.98f, 0.85f};

engine::Model& Piece(engine::SceneObject& office, const std::string& name, const glm::vec3& at) {
  engine::SceneObject& object = office.GetScene().CreateObject(name, &office);
  object.SetLocalPosition(at);
  return object.AddComponent<engine::Model>();
}

void Walls(engine::SceneObject& office) {
  engine::Model& walls = Piece(office, "Walls", glm::vec3(0.0f));
  walls.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, kWallHeight * 0.5f, kBackWallZ - 0.15f},
                                        {2.0f * kSideWallX, kWallHeight, 0.3f}, Palette::Wall));
  walls.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, 0.1f, kBackWallZ + 0.02f},
                                        {2.0f * kSideWallX, 0.2f, 0.06f}, Palette::WallTrim));
  for (const float side : {-1.0f, 1.0f}) {
    walls.AddPart(engine::ModelPart::Make(Primitive::Box, {side * (kSideWallX + 0.15f), kWallHeight * 0.5f, 0.0f},
                                          {0.3f, kWallHeight, 2.0f * -kBackWallZ + 0.3f}, Palette::Wall));
    walls.AddPart(engine::ModelPart::Make(Primitive::Box, {side * (kSideWallX - 0.02f), 0.1f, 0.0f},
                                          {0.06f, 0.2f, 2.0f * -kBackWallZ}, Palette::WallTrim));
  }
  for (const float x : {-4.6f, 0.0f, 4.6f}) {
    walls.AddPart(ModelKit::Rounded({x, 1.5f, kBackWallZ + 0.02f}, {2.6f, 1.3f, 0.06f}, kFrame, 0.05f));
    walls.AddPart(
        engine::ModelPart::Make(Primitive::Box, {x, 1.5f, kBackWallZ + 0.05f}, {2.36f, 1.08f, 0.02f}, Palette::Window));
    walls.AddPart(
        engine::ModelPart::Make(Primitive::Box, {x, 1.5f, kBackWallZ + 0.07f}, {0.06f, 1.08f, 0.02f}, kFrame));
  }
}

void Shelf(engine::SceneObject& office) {
  engine::Model& shelf = Piece(office, "Shelf", {-6.9f, 0.0f, -5.6f});
  shelf.AddPart(ModelKit::Rounded({0.0f, 0.9f, 0.0f}, {1.6f, 1.8f, 0.5f}, Palette::Wood, 0.04f));
  for (int row = 0; row < 3; ++row)
    for (int book = 0; book < 4; ++book)
      shelf.AddPart(engine::ModelPart::Make(
          Primitive::Box, {-0.5f + 0.3f * static_cast<float>(book), 0.4f + 0.55f * static_cast<float>(row), 0.2f},
          {0.2f, 0.36f, 0.14f}, kBook[(row + book) % 4]));
  shelf.EnableShadow({0.9f, 0.4f}, 0.3f);
}

void WaterCooler(engine::SceneObject& office) {
  engine::Model& cooler = Piece(office, "WaterCooler", {6.9f, 0.0f, -5.8f});
  cooler.AddPart(ModelKit::Rounded({0.0f, 0.5f, 0.0f}, {0.6f, 1.0f, 0.6f}, Palette::Paper, 0.08f));
  cooler.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 1.3f, 0.0f}, {0.45f, 0.6f, 0.45f}, kWater));
  cooler.EnableShadow({0.4f, 0.4f}, 0.3f);
}

}  // namespace

void RoomBuilder::Build(engine::SceneObject& office) {
  // The floor ends at the walls; the sky colour shows beyond them.
  Piece(office, "Floor", {0.0f, 0.0f, (kBackWallZ + kFloorFront) * 0.5f})
      .AddPart(engine::ModelPart::Make(Primitive::Plane, glm::vec3(0.0f),
                                       {2.0f * kSideWallX, 1.0f, kFloorFront - kBackWallZ}, Palette::Floor));
  Piece(office, "Carpet", {0.0f, 0.01f, -0.2f})
      .AddPart(engine::ModelPart::Make(Primitive::Plane, glm::vec3(0.0f), {11.4f, 1.0f, 11.8f}, Palette::Carpet));
  Walls(office);
  Shelf(office);
  WaterCooler(office);
  const glm::vec3 plants[]{{-6.6f, 0.0f, 3.8f}, {6.6f, 0.0f, 3.8f}, {-2.3f, 0.0f, -6.2f}, {2.3f, 0.0f, -6.2f}};
  for (int index = 0; index < 4; ++index)
    FurnitureModels::Plant(Piece(office, "Plant" + std::to_string(index), plants[index]), index < 2 ? 1.4f : 1.0f);
}

}  // namespace officescene
