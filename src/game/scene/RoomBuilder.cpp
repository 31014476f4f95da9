#include "game/scene/RoomBuilder.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/model/Model.h"
#include "game/look/ModelKit.h"
#include "game/look/Palette.h"
#include "game/scene/FurnitureModels.h"
#include "game/scene/OfficeLayout.h"

namespace officescene {

namespace {

using engine::Primitive;

constexpr float kBackWallZ = OfficeLayout::BackWallZ;
constexpr float kSideWallX = OfficeLayout::SideWallX;
// Tall enough to climb behind the counters on the tallest phone, so that the
// room, not the sky, fills the screen above the back row, also with the
// camera pinched out.
constexpr float kWallHeight = OfficeLayout::WallHeight;
constexpr float kWindowMiddle = 2.6f;
constexpr float kWindowHeight = 3.4f;
// A picture rail above the windows breaks up the tall wall.
constexpr float kRailHeight = 4.9f;
constexpr float kUpperMiddle = 7.0f;
constexpr float kUpperHeight = 3.2f;
// And a second one above the upper lights, under the wall's tall top.
constexpr float kCorniceHeight = 9.4f;
constexpr float kFloorFront = OfficeLayout::FloorFront;  // under the camera and beyond
constexpr float kCarpetBack = -6.1f;
constexpr glm::vec4 kFrame{0.9f, 0.86f, 0.95f, 1.0f};
constexpr glm::vec4 kBook[]{
    {0.95f, 0.55f, 0.5f, 1.0f}, {0.5f, 0.7f, 0.95f, 1.0f}, {0.98f, 0.82f, 0.45f, 1.0f}, {0.6f, 0.82f, 0.6f, 1.0f}};
constexpr glm::vec4 kWater{0.62f, 0.82f, 0.98f, 0.85f};
constexpr glm::vec4 kBlind{0.97f, 0.95f, 0.9f, 1.0f};
constexpr glm::vec4 kDusk{0.55f, 0.62f, 0.9f, 1.0f};
constexpr glm::vec4 kTowers{0.36f, 0.38f, 0.62f, 1.0f};
constexpr glm::vec4 kWarmLight{1.0f, 0.93f, 0.7f, 1.0f};
constexpr glm::vec4 kCoolLight{0.96f, 0.98f, 1.0f, 1.0f};

// How a floor's boards run: long planks, square tiles, or marble slabs with gold seams.
enum class FloorPattern { Planks, Tiles, Marble };
// How its windows are dressed: crossed frames, blinds, or the city behind tall glass.
enum class WindowDress { Cross, Blinds, Skyline };
// Its lights on the wall: lamps between the windows, a strip of light along
// the rail, or gold chandeliers.
enum class LightKind { Sconces, Strip, Chandeliers };

// What sets one floor's room apart from the others.
struct Style {
  glm::vec4 wall;
  glm::vec4 floor;
  glm::vec4 seam;  // the boards' second tone or the lines between them
  glm::vec4 carpet;
  glm::vec4 carpetBorder;
  glm::vec4 trim;
  FloorPattern pattern;
  WindowDress dress;
  LightKind lights;
  float windowWidth;
  // The windows' places along the wall, clear of the lift's.
  std::array<float, 3> windows;
  int windowCount;
  bool columns;
};

const Style& StyleOf(int floorIndex) {
  static const Style styles[]{
      // The first office: warm boards, peach walls, small crossed windows, wall lamps.
      {Palette::Wall,
       Palette::Floor,
       {0.88f, 0.8f, 0.7f, 1.0f},
       Palette::Carpet,
       {0.74f, 0.78f, 0.9f, 1.0f},
       Palette::WallTrim,
       FloorPattern::Planks,
       WindowDress::Cross,
       LightKind::Sconces,
       2.6f,
       {-1.7f, 2.3f, 6.1f},
       3,
       false},
      // The studio: pale tiles, cool blue walls, wide windows with blinds, a strip of light.
      {{0.86f, 0.91f, 1.0f, 1.0f},
       {0.9f, 0.91f, 0.93f, 1.0f},
       {0.74f, 0.78f, 0.86f, 1.0f},
       {0.8f, 0.9f, 0.84f, 1.0f},
       {0.55f, 0.75f, 0.64f, 1.0f},
       {0.62f, 0.68f, 0.86f, 1.0f},
       FloorPattern::Tiles,
       WindowDress::Blinds,
       LightKind::Strip,
       3.2f,
       {-5.0f, -1.4f, 2.2f},
       3,
       false},
      // The top floor: dark marble, lilac walls with columns, the city through tall glass, chandeliers.
      {{0.96f, 0.9f, 0.98f, 1.0f},
       {0.5f, 0.44f, 0.56f, 1.0f},
       Palette::Gold,
       {0.93f, 0.82f, 0.9f, 1.0f},
       Palette::Gold,
       Palette::Gold,
       FloorPattern::Marble,
       WindowDress::Skyline,
       LightKind::Chandeliers,
       3.6f,
       {-4.6f, 0.0f, 4.6f},
       3,
       true},
  };
  return styles[floorIndex < 0 ? 0 : floorIndex > 2 ? 2 : floorIndex];
}

// Returns the model of a new child object, so callers can add parts to it straight away.
engine::Model& Piece(engine::SceneObject& office, const std::string& name, const glm::vec3& at) {
  engine::SceneObject& object = office.GetScene().CreateObject(name, &office);
  object.SetLocalPosition(at);
  return object.AddComponent<engine::Model>();
}

void Walls(engine::SceneObject& office, const std::string& prefix, const Style& style) {
  engine::Model& walls = Piece(office, prefix + "Walls", glm::vec3(0.0f));
  walls.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, kWallHeight * 0.5f, kBackWallZ - 0.15f},
                                        {2.0f * kSideWallX, kWallHeight, 0.3f}, style.wall));
  for (const float height : {0.1f, kRailHeight, kCorniceHeight})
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
  for (int window = 0; window < style.windowCount; ++window)
    for (const auto& [middle, height] : kRows) {
      const float x = style.windows[static_cast<std::size_t>(window)];
      const float glassW = w - 0.24f;
      const float glassH = height - 0.22f;
      walls.AddPart(ModelKit::Rounded({x, middle, kBackWallZ + 0.02f}, {w, height, 0.06f}, kFrame, 0.05f));
      walls.AddPart(engine::ModelPart::Make(Primitive::Box, {x, middle, kBackWallZ + 0.05f}, {glassW, glassH, 0.02f},
                                            style.dress == WindowDress::Skyline ? kDusk : Palette::Window));
      switch (style.dress) {
        case WindowDress::Cross:
          walls.AddPart(
              engine::ModelPart::Make(Primitive::Box, {x, middle, kBackWallZ + 0.07f}, {0.06f, glassH, 0.02f}, kFrame));
          walls.AddPart(
              engine::ModelPart::Make(Primitive::Box, {x, middle, kBackWallZ + 0.07f}, {glassW, 0.06f, 0.02f}, kFrame));
          break;
        case WindowDress::Blinds:
          // Half drawn: slats over the top half of the glass.
          for (int slat = 0; slat < 5; ++slat)
            walls.AddPart(engine::ModelPart::Make(
                Primitive::Box,
                {x, middle + glassH * 0.5f - 0.12f - 0.3f * static_cast<float>(slat), kBackWallZ + 0.07f},
                {glassW, 0.16f, 0.02f}, kBlind));
          break;
        case WindowDress::Skyline:
          // Towers of the city against the dusk, and the mullion between two panes.
          for (int tower = 0; tower < 4; ++tower) {
            const float tall = glassH * (0.25f + 0.12f * static_cast<float>((tower * 7 + window * 3) % 4));
            walls.AddPart(engine::ModelPart::Make(Primitive::Box,
                                                  {x - glassW * 0.375f + glassW * 0.25f * static_cast<float>(tower),
                                                   middle - glassH * 0.5f + tall * 0.5f, kBackWallZ + 0.06f},
                                                  {glassW * 0.2f, tall, 0.02f}, kTowers));
          }
          walls.AddPart(engine::ModelPart::Make(Primitive::Box, {x, middle, kBackWallZ + 0.07f}, {0.08f, glassH, 0.02f},
                                                style.trim));
          break;
      }
    }
  if (!style.columns) return;
  for (const float x : {-6.9f, -2.3f, 2.3f, 6.9f})
    walls.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {x, kWallHeight * 0.5f, kBackWallZ + 0.25f},
                                          {0.4f, kWallHeight, 0.4f}, Palette::Paper));
}

// The lights on the back wall, between and above the windows.
void Lights(engine::SceneObject& office, const std::string& prefix, const Style& style) {
  engine::Model& lights = Piece(office, prefix + "Lights", {0.0f, 0.0f, kBackWallZ + 0.1f});
  switch (style.lights) {
    case LightKind::Sconces:
      for (int gap = 0; gap + 1 < style.windowCount; ++gap) {
        const float x =
            0.5f * (style.windows[static_cast<std::size_t>(gap)] + style.windows[static_cast<std::size_t>(gap) + 1]);
        lights.AddPart(ModelKit::Rounded({x, 3.6f, 0.05f}, {0.22f, 0.5f, 0.1f}, style.trim, 0.05f));
        lights.AddPart(engine::ModelPart::Make(Primitive::Sphere, {x, 4.0f, 0.18f}, {0.5f, 0.4f, 0.3f}, kWarmLight));
      }
      break;
    case LightKind::Strip:
      lights.AddPart(ModelKit::Rounded({0.0f, kRailHeight + 0.45f, 0.05f}, {2.0f * kSideWallX - 1.0f, 0.26f, 0.1f},
                                       kCoolLight, 0.1f));
      break;
    case LightKind::Chandeliers:
      for (const float x : {-2.3f, 2.3f}) {
        lights.AddPart(
            engine::ModelPart::Make(Primitive::Cylinder, {x, 6.2f, 0.6f}, {1.2f, 0.12f, 0.5f}, Palette::Gold));
        for (const float bulb : {-0.45f, 0.0f, 0.45f})
          lights.AddPart(
              engine::ModelPart::Make(Primitive::Sphere, {x + bulb, 6.42f, 0.6f}, {0.22f, 0.3f, 0.22f}, kWarmLight));
        lights.AddPart(engine::ModelPart::Make(Primitive::Box, {x, 7.4f, 0.6f}, {0.04f, 2.2f, 0.04f}, Palette::Gold));
      }
      break;
  }
}

// The boards of the floor, over its plain ground.
void Boards(engine::Model& ground, const Style& style) {
  const float depth = kFloorFront - kBackWallZ;
  const float middle = (kBackWallZ + kFloorFront) * 0.5f;
  const auto strip = [&](float x, float z, float w, float d) {
    ground.AddPart(engine::ModelPart::Make(Primitive::Box, {x, 0.005f, z - middle}, {w, 0.004f, d}, style.seam));
  };
  switch (style.pattern) {
    case FloorPattern::Planks:
      for (float x = -kSideWallX + 0.35f; x < kSideWallX; x += 1.4f) strip(x, middle, 0.7f, depth);
      break;
    case FloorPattern::Tiles:
      for (float x = -kSideWallX + 1.2f; x < kSideWallX; x += 1.2f) strip(x, middle, 0.05f, depth);
      for (float z = kBackWallZ + 1.2f; z < kFloorFront; z += 1.2f) strip(0.0f, z, 2.0f * kSideWallX, 0.05f);
      break;
    case FloorPattern::Marble:
      for (float x = -kSideWallX + 2.4f; x < kSideWallX; x += 2.4f) strip(x, middle, 0.07f, depth);
      for (float z = kBackWallZ + 2.4f; z < kFloorFront; z += 2.4f) strip(0.0f, z, 2.0f * kSideWallX, 0.07f);
      break;
  }
}

void Shelf(engine::SceneObject& office, const std::string& prefix) {
  engine::Model& shelf = Piece(office, prefix + "Shelf", {-6.9f, 0.0f, -5.6f});
  shelf.AddPart(ModelKit::Rounded({0.0f, 0.9f, 0.0f}, {1.6f, 1.8f, 0.5f}, Palette::Wood, 0.04f));
  // Three rows of four books. Adding the row to the book number shifts the colours by one per row,
  // so equal colours never stand directly above each other. The books reach 0.02 out of the
  // shelf's front, which is what makes them visible.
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
  // The bottle is 0.6 tall around 1.3, so it starts at 1.0, exactly on top of the body.
  cooler.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 1.3f, 0.0f}, {0.45f, 0.6f, 0.45f}, kWater));
  cooler.EnableShadow({0.4f, 0.4f}, 0.3f);
}

}  // namespace

void RoomBuilder::Build(engine::SceneObject& office, int floorIndex) {
  const Style& style = StyleOf(floorIndex);
  const std::string prefix = "Floor" + std::to_string(floorIndex);
  // The floor ends at the walls; the sky colour shows beyond them.
  engine::Model& ground = Piece(office, prefix + "Ground", {0.0f, 0.0f, (kBackWallZ + kFloorFront) * 0.5f});
  ground.AddPart(engine::ModelPart::Make(Primitive::Plane, glm::vec3(0.0f),
                                         {2.0f * kSideWallX, 1.0f, kFloorFront - kBackWallZ}, style.floor));
  Boards(ground, style);
  const float carpetFront = OfficeLayout::FrontEdge.z;
  // The carpet, with a border of the floor's own colour.
  engine::Model& carpet = Piece(office, prefix + "Carpet", {0.0f, 0.01f, (kCarpetBack + carpetFront) * 0.5f});
  carpet.AddPart(engine::ModelPart::Make(Primitive::Plane, glm::vec3(0.0f), {11.4f, 1.0f, carpetFront - kCarpetBack},
                                         style.carpetBorder));
  carpet.AddPart(engine::ModelPart::Make(Primitive::Plane, {0.0f, 0.01f, 0.0f},
                                         {11.0f, 1.0f, carpetFront - kCarpetBack - 0.4f}, style.carpet));
  Walls(office, prefix, style);
  Lights(office, prefix, style);
  Shelf(office, prefix);
  WaterCooler(office, prefix);
  // The plants stand at the sides, clear of the purchase points along the back wall.
  const glm::vec3 plants[]{{-6.6f, 0.0f, 3.8f}, {6.6f, 0.0f, 3.8f}, {-6.6f, 0.0f, 0.0f}, {6.6f, 0.0f, 0.0f}};
  const int count = 2 + floorIndex;
  for (int index = 0; index < count && index < 4; ++index)
    FurnitureModels::Plant(Piece(office, prefix + "Plant" + std::to_string(index), plants[index]), 1.4f);
}

}  // namespace officescene
