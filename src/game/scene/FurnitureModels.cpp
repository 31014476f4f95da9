#include "game/scene/FurnitureModels.h"

#include "engine/model/Model.h"
#include "game/look/ModelKit.h"
#include "game/look/Palette.h"

namespace officescene {

namespace {

using engine::Primitive;

constexpr glm::vec3 kX{1.0f, 0.0f, 0.0f};
constexpr glm::vec4 kDarkGrey{0.32f, 0.3f, 0.4f, 1.0f};
constexpr glm::vec4 kMug{0.98f, 0.55f, 0.55f, 1.0f};
constexpr glm::vec4 kPaper{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kMirror{0.86f, 0.84f, 0.95f, 1.0f};

// Here z is the centre of the seat, and the backrest sits 0.27 behind it. The post reaches from 0
// to 0.44 and ends inside the seat, which begins at 0.41.
void Chair(engine::Model& model, float z) {
  model.AddPart(ModelKit::Rounded({0.0f, 0.45f, z}, {0.56f, 0.08f, 0.52f}, Palette::Chair, 0.04f));
  model.AddPart(ModelKit::Rounded({0.0f, 0.8f, z - 0.27f}, {0.56f, 0.62f, 0.08f}, Palette::Chair, 0.04f));
  model.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.22f, z}, {0.08f, 0.44f, 0.08f}, Palette::Metal));
  model.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.03f, z}, {0.46f, 0.05f, 0.46f}, Palette::Metal));
}

}  // namespace

// The table top spans 0.68 to 0.76 in height, and the things standing on it are placed from that
// upper face. The front panel ends at 0.68, flush with the underside, and the legs run up to 0.7,
// a little into the wood.
void FurnitureModels::Desk(engine::Model& model, bool withComputer) {
  const glm::vec4 top = withComputer ? Palette::Wood : Palette::PaleWood;
  model.AddPart(ModelKit::Rounded({0.0f, 0.72f, 0.0f}, {1.7f, 0.08f, 0.86f}, top, 0.04f));
  // A modesty panel at the front hides the legs under the desk.
  model.AddPart(
      ModelKit::Rounded({0.0f, 0.42f, 0.36f}, {1.56f, 0.52f, 0.05f}, top * glm::vec4(0.92f, 0.9f, 0.9f, 1.0f), 0.02f));
  for (const float x : {-0.76f, 0.76f})
    for (const float z : {-0.34f, 0.34f})
      model.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {x, 0.35f, z}, {0.07f, 0.7f, 0.07f}, Palette::Metal));
  if (withComputer) {
    // A laptop turned to the employee, its lid towards the room; a mug and papers.
    model.AddPart(ModelKit::Rounded({0.0f, 0.775f, -0.12f}, {0.52f, 0.03f, 0.34f}, Palette::Laptop, 0.02f));
    // Lid and screen are turned by the same angle so that they stay parallel; changing one means
    // changing the other.
    model.AddPart(ModelKit::Turned(
        ModelKit::Rounded({0.0f, 0.9f, 0.08f}, {0.52f, 0.26f, 0.025f}, Palette::Laptop, 0.02f), -18.0f, kX));
    model.AddPart(
        engine::ModelPart::Make(Primitive::Sphere, {0.0f, 0.91f, 0.1f}, {0.08f, 0.08f, 0.01f}, Palette::Paper));
    model.AddPart(ModelKit::Turned(
        engine::ModelPart::Make(Primitive::Box, {0.0f, 0.9f, 0.065f}, {0.47f, 0.22f, 0.005f}, Palette::Screen), -18.0f,
        kX));
    model.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.6f, 0.82f, 0.1f}, {0.12f, 0.15f, 0.12f}, kMug));
    model.AddPart(ModelKit::Turned(
        engine::ModelPart::Make(Primitive::Box, {-0.55f, 0.77f, 0.05f}, {0.28f, 0.012f, 0.36f}, kPaper), 12.0f,
        glm::vec3(0.0f, 1.0f, 0.0f)));
    Chair(model, -0.62f);
  } else {
    // An empty desk, its chair pushed in.
    Chair(model, -0.38f);
  }
  model.EnableShadow({1.0f, 0.75f}, 0.3f);
}

// The body reaches up to 0.4 and the shackle's legs start at 0.37, so they are sunk into it. The
// cross bar at 0.58 covers their upper ends.
void FurnitureModels::Lock(engine::Model& model) {
  model.AddPart(ModelKit::Rounded({0.0f, 0.22f, 0.0f}, {0.46f, 0.36f, 0.18f}, Palette::LockBody, 0.06f));
  for (const float x : {-0.14f, 0.14f})
    model.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {x, 0.47f, 0.0f}, {0.07f, 0.2f, 0.07f}, Palette::Metal));
  model.AddPart(ModelKit::Rounded({0.0f, 0.58f, 0.0f}, {0.35f, 0.07f, 0.07f}, Palette::Metal, 0.03f));
  // The keyhole disc is centred on the body's front face at z = 0.09 and half of its 0.02
  // thickness stands out; flush with the face it could flicker.
  model.AddPart(ModelKit::Turned(
      engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.25f, 0.09f}, {0.08f, 0.02f, 0.08f}, kDarkGrey), 90.0f, kX));
  model.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, 0.18f, 0.092f}, {0.03f, 0.08f, 0.01f}, kDarkGrey));
  model.EnableShadow({0.3f, 0.18f}, 0.3f);
}

void FurnitureModels::DanceProps(engine::Model& model) {
  model.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.95f, 3.0f, -0.6f}, {0.02f, 0.6f, 0.02f}, kDarkGrey));
  model.AddPart(engine::ModelPart::Make(Primitive::Sphere, {0.95f, 2.45f, -0.6f}, glm::vec3(0.55f), kMirror));
  // The bands must be wider than the ball where they cross it. At 0.12 above or below its centre
  // the 0.55 ball is about 0.495 across, so the 0.53 bands stand out by nearly 0.02 on each side.
  // The middle band needs 0.57 for the same reason.
  for (const float y : {2.33f, 2.57f})
    model.AddPart(
        engine::ModelPart::Make(Primitive::Cylinder, {0.95f, y, -0.6f}, {0.53f, 0.02f, 0.53f}, Palette::Screen));
  model.AddPart(
      engine::ModelPart::Make(Primitive::Cylinder, {0.95f, 2.45f, -0.6f}, {0.57f, 0.03f, 0.57f}, Palette::Pot));
  // The speaker on the desk.
  model.AddPart(ModelKit::Rounded({-0.5f, 0.92f, 0.15f}, {0.42f, 0.26f, 0.18f}, kDarkGrey, 0.04f));
  // The speaker's front face is at z = 0.24, and the discs reach from 0.235 to 0.255, so they show
  // in front of it.
  for (const float x : {-0.62f, -0.38f}) {
    model.AddPart(ModelKit::Turned(
        engine::ModelPart::Make(Primitive::Cylinder, {x, 0.92f, 0.245f}, {0.16f, 0.02f, 0.16f}, Palette::Metal), 90.0f,
        kX));
  }
}

void FurnitureModels::Coin(engine::Model& model) {
  model.AddPart(ModelKit::Turned(
      engine::ModelPart::Make(Primitive::Cylinder, glm::vec3(0.0f), {CoinDiameter, 0.06f, CoinDiameter}, Palette::Gold),
      90.0f, kX));
  model.AddPart(ModelKit::Turned(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.0f, 0.01f},
                                                         {0.22f, 0.065f, 0.22f}, glm::vec4(1.0f, 0.9f, 0.5f, 1.0f)),
                                 90.0f, kX));
}

// Positions and sizes are both multiplied by the size, so the pot's base stays on the floor: at
// 0.5 its centre is at 0.1 and its height 0.2. The lower leaves dip into the pot at any positive
// size.
void FurnitureModels::Plant(engine::Model& model, float size) {
  model.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.2f * size, 0.0f},
                                        glm::vec3(0.36f, 0.4f, 0.36f) * size, Palette::Pot));
  model.AddPart(engine::ModelPart::Make(Primitive::Sphere, {0.0f, 0.66f * size, 0.0f},
                                        glm::vec3(0.62f, 0.7f, 0.62f) * size, Palette::Leaf));
  model.AddPart(engine::ModelPart::Make(Primitive::Sphere, {0.12f * size, 0.95f * size, 0.05f * size},
                                        glm::vec3(0.4f) * size, Palette::Leaf * glm::vec4(0.92f, 1.0f, 0.92f, 1.0f)));
  model.EnableShadow(glm::vec2(0.4f * size), 0.35f);
}

}  // namespace officescene
