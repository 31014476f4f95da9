#include "game/scene/CharacterBuilder.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/model/Model.h"
#include "game/scene/CharacterLook.h"
#include "game/scene/ModelKit.h"
#include "game/scene/Palette.h"

namespace officescene {

namespace {

using engine::Primitive;

constexpr glm::vec3 kY{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kZ{0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kShoe{0.3f, 0.26f, 0.34f, 1.0f};
constexpr glm::vec4 kLens{0.8f, 0.92f, 1.0f, 1.0f};
constexpr glm::vec4 kGem{0.9f, 0.25f, 0.35f, 1.0f};

// Heights relative to the body pivot at the hips.
constexpr float kShoulderHeight = 0.52f;
constexpr float kShoulderX = 0.33f;
constexpr float kNeckHeight = 0.64f;
constexpr float kHeadScale = 1.3f;

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name = {}) {
  return parent.GetScene().CreateObject(name, &parent);
}

void AddTorso(engine::Model& body, const CharacterLook& look, const Person& person) {
  const glm::vec4 outer = look.jacket ? look.jacketColor : look.shirt;
  // Thighs forward on the seat, shins down, shoes.
  for (const float x : {-0.12f, 0.12f}) {
    body.AddPart(ModelKit::Rounded({x, -0.02f, 0.2f}, {0.19f, 0.17f, 0.48f}, look.pants, 0.07f));
    body.AddPart(ModelKit::Rounded({x, -0.28f, 0.42f}, {0.17f, 0.44f, 0.17f}, look.pants, 0.07f));
    body.AddPart(ModelKit::Rounded({x, -0.5f, 0.47f}, {0.18f, 0.08f, 0.26f}, kShoe, 0.04f));
  }
  body.AddPart(ModelKit::Rounded({0.0f, 0.3f, 0.0f}, {0.54f, 0.56f, 0.34f}, outer, 0.13f));
  body.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.6f, 0.0f}, {0.16f, 0.12f, 0.16f}, person.skin));
  if (look.jacket)
    body.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, 0.36f, 0.171f}, {0.18f, 0.4f, 0.006f}, look.shirt));
  if (look.collar || look.jacket)
    for (const float side : {-1.0f, 1.0f})
      body.AddPart(ModelKit::Turned(
          engine::ModelPart::Make(Primitive::Box, {side * 0.07f, 0.55f, 0.16f}, {0.12f, 0.05f, 0.04f}, look.shirt),
          side * -25.0f, kZ));
  if (look.tie) {
    body.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, 0.33f, 0.178f}, {0.07f, 0.32f, 0.008f}, look.tieColor));
    body.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, 0.51f, 0.18f}, {0.09f, 0.06f, 0.01f}, look.tieColor));
  }
  if (look.gold)
    for (const float side : {-1.0f, 1.0f})
      body.AddPart(ModelKit::Rounded({side * 0.24f, 0.57f, 0.0f}, {0.14f, 0.04f, 0.3f}, Palette::Gold, 0.02f));
}

void AddHead(engine::Model& head, const CharacterLook& look, const Person& person) {
  head.AddPart(engine::ModelPart::Make(Primitive::Sphere, {0.0f, 0.19f, 0.0f}, glm::vec3(0.4f), person.skin));
  // The hair covers the top and the back; the face looks up at the camera.
  head.AddPart(engine::ModelPart::Make(Primitive::Sphere, {0.0f, 0.27f, -0.09f}, {0.43f, 0.38f, 0.4f}, person.hair));
  for (const float x : {-0.08f, 0.08f})
    head.AddPart(engine::ModelPart::Make(Primitive::Sphere, {x, 0.22f, 0.172f}, {0.065f, 0.085f, 0.04f}, Palette::Ink));
  head.AddPart(ModelKit::Rounded({0.0f, 0.12f, 0.18f}, {0.09f, 0.025f, 0.02f}, Palette::Ink, 0.01f));
  if (look.glasses) {
    for (const float x : {-0.085f, 0.085f}) {
      head.AddPart(ModelKit::Rounded({x, 0.22f, 0.195f}, {0.13f, 0.095f, 0.015f}, Palette::Ink, 0.02f));
      head.AddPart(ModelKit::Rounded({x, 0.22f, 0.204f}, {0.1f, 0.068f, 0.006f}, kLens, 0.015f));
    }
    head.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, 0.23f, 0.2f}, {0.05f, 0.016f, 0.01f}, Palette::Ink));
  }
  if (look.headset) {
    head.AddPart(ModelKit::Rounded({0.0f, 0.42f, 0.0f}, {0.44f, 0.05f, 0.07f}, Palette::Ink, 0.02f));
    for (const float side : {-1.0f, 1.0f})
      head.AddPart(ModelKit::Turned(engine::ModelPart::Make(Primitive::Cylinder, {side * 0.215f, 0.2f, 0.0f},
                                                            {0.14f, 0.06f, 0.14f}, Palette::Ink),
                                    90.0f, kZ));
    head.AddPart(ModelKit::Turned(
        engine::ModelPart::Make(Primitive::Box, {-0.13f, 0.1f, 0.14f}, {0.18f, 0.025f, 0.025f}, Palette::Ink), 40.0f,
        kY));
  }
  if (look.gold) {
    head.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.45f, 0.0f}, {0.3f, 0.12f, 0.3f}, Palette::Gold));
    for (int point = 0; point < 5; ++point) {
      const float angle = glm::radians(90.0f + 72.0f * static_cast<float>(point));
      head.AddPart(engine::ModelPart::Make(Primitive::Sphere, {0.14f * std::cos(angle), 0.53f, 0.14f * std::sin(angle)},
                                           glm::vec3(0.07f), Palette::Gold));
    }
    head.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, 0.45f, 0.15f}, {0.06f, 0.06f, 0.02f}, kGem));
  }
}

engine::SceneObject& AddArm(engine::SceneObject& look, float side, const glm::vec4& sleeve, const Person& person) {
  engine::SceneObject& arm = Child(look);
  arm.SetLocalPosition({side * kShoulderX, kShoulderHeight, 0.0f});
  auto& model = arm.AddComponent<engine::Model>();
  // Hanging down from the shoulder; the animation swings it forward.
  model.AddPart(engine::ModelPart::Make(Primitive::Capsule, {0.0f, -0.23f, 0.0f}, {0.15f, 0.5f, 0.15f}, sleeve));
  model.AddPart(engine::ModelPart::Make(Primitive::Sphere, {0.0f, -0.48f, 0.0f}, glm::vec3(0.13f), person.skin));
  return arm;
}

}  // namespace

CharacterBuilder::Built CharacterBuilder::Build(engine::SceneObject& parent, const std::string& name,
                                                const Person& person) {
  Built built;
  engine::SceneObject& character = Child(parent, name);
  built.animator = &character.AddComponent<engine::Animator>();
  engine::SceneObject& body = Child(character);
  body.SetLocalPosition({0.0f, CharacterRig::HipHeight, 0.0f});
  built.rig.body = &body;

  for (std::size_t level = 0; level < CharacterLook::LevelCount; ++level) {
    const CharacterLook& look = CharacterLook::ByLevel()[level];
    engine::SceneObject& lookObject = Child(body, name + "Look" + std::to_string(level));
    auto& torso = lookObject.AddComponent<engine::Model>();
    AddTorso(torso, look, person);
    torso.EnableShadow({0.42f, 0.42f}, 0.3f);
    torso.Shadow().groundHeight = 0.0f;

    engine::SceneObject& head = Child(lookObject);
    head.SetLocalPosition({0.0f, kNeckHeight, 0.0f});
    // A big head reads from high above.
    head.SetLocalScale(glm::vec3(kHeadScale));
    auto& headModel = head.AddComponent<engine::Model>();
    AddHead(headModel, look, person);

    const glm::vec4 sleeve = look.jacket ? look.jacketColor : look.shirt;
    CharacterRig::Limbs limbs;
    limbs.look = &lookObject;
    limbs.head = &head;
    limbs.headModel = &headModel;
    limbs.armLeft = &AddArm(lookObject, -1.0f, sleeve, person);
    limbs.armRight = &AddArm(lookObject, 1.0f, sleeve, person);
    built.rig.looks.push_back(limbs);
    // Every look but the first starts hidden; the slot shows the one of its level.
    lookObject.SetActive(level == 0);
    built.looks.push_back(&lookObject);
  }
  return built;
}

}  // namespace officescene
