#include "game/scene/RoomBuilder.h"

#include <string>
#include <utility>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/model/Model.h"
#include "game/scene/FurnitureModels.h"
#include "game/scene/ModelKit.h"
#include "game/scene/OfficeLayout.h"
#include "game/scene/Palette.h"

namespace officescene {

namespace {

using engine::Primitive;

constexpr float kBackWallZ = -6.9f;
constexpr float kSideWallX = 8.6f;
// Tall enough to climb behind the counters on the tallest phone, so that the
// room, not the sky, fills the screen above the back row.
constexpr float kWallHeight = 12.0f;
constexpr float kWindowMiddle = 2.6f;
constexpr float kWindowHeight = 3.4f;
// A picture rail above the windows breaks up the tall wall.
constexpr float kRailHeight = 4.9f;
constexpr float kUpperMiddle = 7.0f;
constexpr float kUpperHeight = 3.2f;
constexpr float kFloorFront = 20.0f;  // under the camera and beyond
constexpr float kCarpetBack = -6.1f;
constexpr glm::vec4 kFrame{0.9f, 0.86f, 0.95f, 1.0f};
constexpr glm::vec4 kBook[]{
    {0.95f, 0.55f, 0.5f, 1.0f}, {0.5f, 0.7f, 0.95f, 1.0f}, {0.98f, 0.82f, 0.45f, 1.0f}, {0.6f, 0.82f, 0.6f, 1.0f}};
constexpr glm::vec4 kWater{0.62f, 0.82f, 0.98f, 0.85f};

// What sets one floor's room apart from the others.
struct Style {
  glm::vec4 wall;
  glm::vec4 floor;
  glm::vec4 carpet;
  glm::vec4 trim;
  float windowWidth;
  bool columns;
};

const Style& StyleOf(int floorIndex) {
  static const Style styles[]{
      {Palette::Wall, Palette::Floor, Palette::Carpet, Palette::WallTrim, 2.6f, false},
      {{0.9f, 0.93f, 1.0f, 1.0f}, {0.88f, 0.8f, 0.7f, 1.0f}, {0.8f, 0.9f, 0.84f, 1.0f}, {0.72f, 0.76f, 0.9f, 1.0f}, 3.2f,
       false},
      {{0.98f, 0.93f, 0.98f, 1.0f}, {0.82f, 0.74f, 0.68f, 1.0f}, {0.93f, 0.82f, 0.9f, 1.0f}, Palette::Gold, 3.6f, true},
  };
  return styles[floorIndex < 0 ? 0 : floorIndex > 2 ? 2 : floorIndex];
}

engine::Model& Piece(engine::SceneObject& office, const std::string& name, const glm::vec3& at) {
  engine::SceneObject& object = office.GetScene().CreateObject(name, &office);
  object.SetLocalPosition(at);
  return object.AddComponent<engine::Model>();
}

void Walls(engine::SceneObject& office, const std::string& prefix, const Style& style) {
  engine::Model& walls = Piece(office, prefix + "Walls", glm::vec3(0.0f));
  walls.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, kWallHeight * 0.5f, kBackWallZ - 0.15f},
                                        {2.0f * kSideWallX, kWallHeight, 0.3f}, style.wall));
  for (const float height : {0.1f, kRailHeight})
    walls.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, height, kBackWallZ + 0.02f},
                                          {2.0f * kSideWallX, 0.2f, 0.06f}, style.trim));
  for (const float side : {-1.0f, 1.0f}) {
    walls.AddPart(engine::ModelPart::Make(Primitive::Box, {side * (kSideWallX + 0.15f), kWallHeight * 0.5f, 0.0f},
                                          {0.3f, kWallHeight, 2.0f * -kBackWallZ + 0.3f}, style.wall));
    walls.AddPart(engine::ModelPart::Make(Primitive::Box, {side * (kSideWallX - 0.02f), 0.1f, 0.0f},
                                          {0.06f, 0.2f, 2.0f * -kBackWallZ}, style.trim));
  }
  const float w = style.windowWidth;
  // Tall windows, and a row of upper lights above the rail.
  constexpr std::pair<float, float> kRows[]{{kWindowMiddle, kWindowHeight}, {kUpperMiddle, kUpperHeight}};
  for (const float x : {-4.6f, 0.0f, 4.6f})
    for (const auto& [middle, height] : kRows) {
      walls.AddPart(ModelKit::Rounded({x, middle, kBackWallZ + 0.02f}, {w, height, 0.06f}, kFrame, 0.05f));
      walls.AddPart(engine::ModelPart::Make(Primitive::Box, {x, middle, kBackWallZ + 0.05f},
                                            {w - 0.24f, height - 0.22f, 0.02f}, Palette::Window));
      walls.AddPart(engine::ModelPart::Make(Primitive::Box, {x, middle, kBackWallZ + 0.07f},
                                            {0.06f, height - 0.22f, 0.02f}, kFrame));
    }
  if (!style.columns) return;
  for (const float x : {-6.9f, -2.3f, 2.3f, 6.9f})
    walls.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {x, kWallHeight * 0.5f, kBackWallZ + 0.25f},
                                          {0.4f, kWallHeight, 0.4f}, Palette::Paper));
}

void Shelf(engine::SceneObject& office, const std::string& prefix) {
  engine::Model& shelf = Piece(office, prefix + "Shelf", {-6.9f, 0.0f, -5.6f});
  shelf.AddPart(ModelKit::Rounded({0.0f, 0.9f, 0.0f}, {1.6f, 1.8f, 0.5f}, Palette::Wood, 0.04f));
  for (int row = 0; row < 3; ++row)
    for (int book = 0; book < 4; ++book)
      shelf.AddPart(engine::ModelPart::Make(
          Primitive::Box, {-0.5f + 0.3f * static_cast<float>(book), 0.4f + 0.55f * static_cast<float>(row), 0.2f},
          {0.2f, 0.36f, 0.14f}, kBook[(row + book) % 4]));
  shelf.EnableShadow({0.9f, 0.4f}, 0.3f);
}

void WaterCooler(engine::SceneObject& office, const std::string& prefix) {
  engine::Model& cooler = Piece(office, prefix + "WaterCooler", {6.9f, 0.0f, -5.8f});
  cooler.AddPart(ModelKit::Rounded({0.0f, 0.5f, 0.0f}, {0.6f, 1.0f, 0.6f}, Palette::Paper, 0.08f));
  cooler.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 1.3f, 0.0f}, {0.45f, 0.6f, 0.45f}, kWater));
  cooler.EnableShadow({0.4f, 0.4f}, 0.3f);
}

}  // namespace

void RoomBuilder::Build(engine::SceneObject& office, int floorIndex) {
  const Style& style = StyleOf(floorIndex);
  const std::string prefix = "Floor" + std::to_string(floorIndex);
  // The floor ends at the walls; the sky colour shows beyond them.
  Piece(office, prefix + "Ground", {0.0f, 0.0f, (kBackWallZ + kFloorFront) * 0.5f})
      .AddPart(engine::ModelPart::Make(Primitive::Plane, glm::vec3(0.0f),
                                       {2.0f * kSideWallX, 1.0f, kFloorFront - kBackWallZ}, style.floor));
  const float carpetFront = OfficeLayout::FrontEdge.z;
  Piece(office, prefix + "Carpet", {0.0f, 0.01f, (kCarpetBack + carpetFront) * 0.5f})
      .AddPart(engine::ModelPart::Make(Primitive::Plane, glm::vec3(0.0f), {11.4f, 1.0f, carpetFront - kCarpetBack},
                                       style.carpet));
  Walls(office, prefix, style);
  Shelf(office, prefix);
  WaterCooler(office, prefix);
  // The plants stand at the sides, clear of the purchase points along the back wall.
  const glm::vec3 plants[]{{-6.6f, 0.0f, 3.8f}, {6.6f, 0.0f, 3.8f}, {-6.6f, 0.0f, 0.0f}, {6.6f, 0.0f, 0.0f}};
  const int count = 2 + floorIndex;
  for (int index = 0; index < count && index < 4; ++index)
    FurnitureModels::Plant(Piece(office, prefix + "Plant" + std::to_string(index), plants[index]), 1.4f);
}

}  // namespace officescene
