#include "game/scene/CharacterBuilder.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/model/Model.h"
#include "game/look/ModelKit.h"
#include "game/look/Palette.h"
#include "game/scene/CharacterLook.h"

namespace officescene {

namespace {

using engine::ModelPart;
using engine::Primitive;

constexpr glm::vec3 kY{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kZ{0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kShoe{0.3f, 0.26f, 0.34f, 1.0f};
constexpr glm::vec4 kLens{0.8f, 0.92f, 1.0f, 1.0f};
constexpr glm::vec4 kGem{0.9f, 0.25f, 0.35f, 1.0f};
// A big head reads from high above.
constexpr float kHeadScale = 1.3f;

// Adds parts to a look's model, each given in the space of its limb: the
// limb's origin and scale place it in the look, and its index joins the limb.
class Limb {
 public:
  // The model and the index list are borrowed and must outlive the limb. Without a list the parts
  // are only placed; the torso uses this, since it moves with the whole object.
  Limb(engine::Model& model, glm::vec3 origin, float scale, std::vector<std::size_t>* indices = nullptr)
      : _model(&model), _origin(origin), _scale(scale), _indices(indices) {}

  // Scales offset, size and corner radius together, so an enlarged limb keeps its proportions.
  // With the head's scale of 1.3, a part 0.19 above the neck lands 0.247 above it. The returned
  // index counts within the whole model, not within the limb.
  std::size_t Add(ModelPart part) {
    part.offset = _origin + part.offset * _scale;
    part.scale *= _scale;
    part.cornerRadius *= _scale;
    const std::size_t index = _model->AddPart(part);
    if (_indices) _indices->push_back(index);
    return index;
  }

 private:
  engine::Model* _model;
  glm::vec3 _origin;
  float _scale;
  std::vector<std::size_t>* _indices;
};

void AddTorso(Limb body, const CharacterLook& look, const Person& person) {
  const glm::vec4 outer = look.jacket ? look.jacketColor : person.shirt;
  // Thighs forward on the seat, shins down, shoes.
  for (const float x : {-0.12f, 0.12f}) {
    body.Add(ModelKit::Rounded({x, -0.02f, 0.2f}, {0.19f, 0.17f, 0.48f}, look.pants, 0.07f));
    body.Add(ModelKit::Rounded({x, -0.28f, 0.42f}, {0.17f, 0.44f, 0.17f}, look.pants, 0.07f));
    body.Add(ModelKit::Rounded({x, -0.5f, 0.47f}, {0.18f, 0.08f, 0.26f}, kShoe, 0.04f));
  }
  body.Add(ModelKit::Rounded({0.0f, 0.3f, 0.0f}, {0.54f, 0.56f, 0.34f}, outer, 0.13f));
  body.Add(ModelPart::Make(Primitive::Cylinder, {0.0f, 0.6f, 0.0f}, {0.16f, 0.12f, 0.16f}, person.skin));
  if (look.jacket)
    body.Add(ModelPart::Make(Primitive::Box, {0.0f, 0.36f, 0.171f}, {0.18f, 0.4f, 0.006f}, person.shirt));
  if (look.collar || look.jacket)
    for (const float side : {-1.0f, 1.0f})
      body.Add(ModelKit::Turned(
          ModelPart::Make(Primitive::Box, {side * 0.07f, 0.55f, 0.16f}, {0.12f, 0.05f, 0.04f}, person.shirt),
          side * -25.0f, kZ));
  if (look.badge) {
    body.Add(ModelPart::Make(Primitive::Box, {0.08f, 0.42f, 0.172f}, {0.03f, 0.24f, 0.006f}, Palette::WorkBlue));
    body.Add(ModelKit::Rounded({0.08f, 0.26f, 0.18f}, {0.1f, 0.13f, 0.02f}, Palette::White, 0.015f));
  }
  if (look.tie) {
    body.Add(ModelPart::Make(Primitive::Box, {0.0f, 0.33f, 0.178f}, {0.07f, 0.32f, 0.008f}, look.tieColor));
    body.Add(ModelPart::Make(Primitive::Box, {0.0f, 0.51f, 0.18f}, {0.09f, 0.06f, 0.01f}, look.tieColor));
  }
  if (look.gold)
    for (const float side : {-1.0f, 1.0f})
      body.Add(ModelKit::Rounded({side * 0.24f, 0.57f, 0.0f}, {0.14f, 0.04f, 0.3f}, Palette::Gold, 0.02f));
}

// Returns the index of the face.
std::size_t AddHead(Limb head, const CharacterLook& look, const Person& person) {
  const std::size_t face =
      head.Add(ModelPart::Make(Primitive::Sphere, {0.0f, 0.19f, 0.0f}, glm::vec3(0.4f), person.skin));
  // The hair covers the top and the back; the face looks up at the camera.
  head.Add(ModelPart::Make(Primitive::Sphere, {0.0f, 0.27f, -0.09f}, {0.43f, 0.38f, 0.4f}, person.hair));
  switch (person.hairStyle) {
    case HairStyle::Short: break;
    case HairStyle::Long:  // down the back to the shoulders
      head.Add(ModelKit::Rounded({0.0f, 0.08f, -0.14f}, {0.42f, 0.32f, 0.18f}, person.hair, 0.08f));
      break;
    case HairStyle::Bun:
      head.Add(ModelPart::Make(Primitive::Sphere, {0.0f, 0.47f, -0.1f}, glm::vec3(0.18f), person.hair));
      break;
    case HairStyle::Curly:  // a fuller crown
      for (const float x : {-0.12f, 0.0f, 0.12f})
        head.Add(ModelPart::Make(Primitive::Sphere, {x, 0.42f, -0.02f}, glm::vec3(0.17f), person.hair));
      break;
  }
  for (const float x : {-0.08f, 0.08f})
    head.Add(ModelPart::Make(Primitive::Sphere, {x, 0.22f, 0.172f}, {0.065f, 0.085f, 0.04f}, Palette::Ink));
  head.Add(ModelKit::Rounded({0.0f, 0.12f, 0.18f}, {0.09f, 0.025f, 0.02f}, Palette::Ink, 0.01f));
  if (look.glasses) {
    for (const float x : {-0.085f, 0.085f}) {
      head.Add(ModelKit::Rounded({x, 0.22f, 0.195f}, {0.13f, 0.095f, 0.015f}, Palette::Ink, 0.02f));
      head.Add(ModelKit::Rounded({x, 0.22f, 0.204f}, {0.1f, 0.068f, 0.006f}, kLens, 0.015f));
    }
    head.Add(ModelPart::Make(Primitive::Box, {0.0f, 0.23f, 0.2f}, {0.05f, 0.016f, 0.01f}, Palette::Ink));
  }
  if (look.headset) {
    head.Add(ModelKit::Rounded({0.0f, 0.42f, 0.0f}, {0.44f, 0.05f, 0.07f}, Palette::Ink, 0.02f));
    for (const float side : {-1.0f, 1.0f})
      head.Add(ModelKit::Turned(
          ModelPart::Make(Primitive::Cylinder, {side * 0.215f, 0.2f, 0.0f}, {0.14f, 0.06f, 0.14f}, Palette::Ink), 90.0f,
          kZ));
    head.Add(ModelKit::Turned(
        ModelPart::Make(Primitive::Box, {-0.13f, 0.1f, 0.14f}, {0.18f, 0.025f, 0.025f}, Palette::Ink), 40.0f, kY));
  }
  if (look.gold) {
    head.Add(ModelPart::Make(Primitive::Cylinder, {0.0f, 0.45f, 0.0f}, {0.3f, 0.12f, 0.3f}, Palette::Gold));
    for (int point = 0; point < 5; ++point) {
      const float angle = glm::radians(90.0f + 72.0f * static_cast<float>(point));
      head.Add(ModelPart::Make(Primitive::Sphere, {0.14f * std::cos(angle), 0.53f, 0.14f * std::sin(angle)},
                               glm::vec3(0.07f), Palette::Gold));
    }
    head.Add(ModelPart::Make(Primitive::Box, {0.0f, 0.45f, 0.15f}, {0.06f, 0.06f, 0.02f}, kGem));
  }
  return face;
}

// Hanging down from the shoulder; the animation swings it forward. Returns the hand.
std::size_t AddArm(Limb arm, const glm::vec4& sleeve, const Person& person) {
  arm.Add(ModelPart::Make(Primitive::Capsule, {0.0f, -0.23f, 0.0f}, {0.15f, 0.5f, 0.15f}, sleeve));
  // The hand is added last, so its index is also the last one in the arm's list.
  return arm.Add(ModelPart::Make(Primitive::Sphere, {0.0f, -0.48f, 0.0f}, glm::vec3(0.13f), person.skin));
}

}  // namespace

CharacterBuilder::Built CharacterBuilder::Build(engine::SceneObject& parent, const std::string& name,
                                                const Person& person) {
  Built built;
  engine::SceneObject& character = parent.GetScene().CreateObject(name, &parent);
  built.animator = &character.AddComponent<engine::Animator>();

  for (std::size_t level = 0; level < CharacterLook::LevelCount; ++level) {
    const CharacterLook& look = CharacterLook::ByLevel()[level];
    engine::SceneObject& object = character.GetScene().CreateObject(name + "Look" + std::to_string(level), &character);
    object.SetLocalPosition({0.0f, CharacterRig::HipHeight, 0.0f});
    auto& model = object.AddComponent<engine::Model>();

    CharacterRig::Look rig;
    rig.object = &object;
    rig.model = &model;
    AddTorso(Limb(model, glm::vec3(0.0f), 1.0f), look, person);
    rig.face = AddHead(Limb(model, CharacterRig::Neck, kHeadScale, &rig.head), look, person);
    const glm::vec4 sleeve = look.jacket ? look.jacketColor : person.shirt;
    AddArm(Limb(model, CharacterRig::LeftShoulder, 1.0f, &rig.armLeft), sleeve, person);
    rig.rightHand = AddArm(Limb(model, CharacterRig::RightShoulder, 1.0f, &rig.armRight), sleeve, person);
    model.EnableShadow({0.42f, 0.42f}, 0.3f);
    rig.rest = model.Parts();
    built.rig.looks.push_back(std::move(rig));

    // Every look but the first starts hidden; the slot shows the one of its level.
    object.SetActive(level == 0);
    built.looks.push_back(&object);
  }
  return built;
}

}  // namespace officescene
