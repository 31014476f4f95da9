#include "RenderTestScene.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/model/Model.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace tests {
namespace {

using engine::Primitive;
using engine::ui::Sprite;

// The scene's coin particles: golden coins tossed up and falling.
engine::ParticleSettings CoinBurst() {
  engine::ParticleSettings s;
  s.shape = engine::ParticleShape::Coin;
  s.looping = false;
  s.duration = 0.2f;
  s.rate = 0.0f;
  s.burst = 12;
  s.spreadDegrees = 35.0f;
  s.speed = {3.5f, 5.5f};
  s.lifetime = {0.9f, 1.3f};
  s.startRotation = {0.0f, 360.0f};
  s.spin = {180.0f, 360.0f};
  s.gravity = {0.0f, -9.81f, 0.0f};
  s.startSize = 0.3f;
  s.endSize = 0.3f;
  s.colors = {{1.0f, 0.82f, 0.25f, 1.0f}};
  s.startTint = {1.0f, 1.0f, 1.0f, 1.0f};
  s.endTint = {1.0f, 1.0f, 1.0f, 0.8f};
  return s;
}

// Part positions are relative to the desk object, whose origin is on the floor. The heights are
// chosen to meet: the top is centred at 0.72 and 0.08 thick, so its surface is at 0.76, and the
// legs, centred at 0.35 and 0.7 long, run from the floor to 0.70, just inside the top's underside
// at 0.68. Changing one height means changing its neighbours.
void Desk(engine::Scene& scene, const std::string& name, glm::vec3 position) {
  engine::SceneObject& object = scene.CreateObject(name);
  object.SetPosition(position);
  auto& desk = object.AddComponent<engine::Model>();
  const glm::vec4 wood{0.98f, 0.8f, 0.62f, 1.0f};
  const glm::vec4 metal{0.52f, 0.49f, 0.62f, 1.0f};
  desk.AddPart(engine::ModelPart::Make(Primitive::RoundedBox, {0.0f, 0.72f, 0.0f}, {1.6f, 0.08f, 0.8f}, wood));
  for (float x : {-0.7f, 0.7f})
    for (float z : {-0.3f, 0.3f})
      desk.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {x, 0.35f, z}, {0.07f, 0.7f, 0.07f}, metal));
  desk.AddPart(engine::ModelPart::Make(Primitive::RoundedBox, {0.0f, 1.08f, -0.22f}, {0.7f, 0.44f, 0.05f},
                                       {0.32f, 0.31f, 0.42f, 1.0f}));
  // The bright face sits slightly in front of the casing: its front is at z -0.185 against the
  // casing's -0.195. At equal depth the two surfaces would fight for the same pixels.
  desk.AddPart(engine::ModelPart::Make(Primitive::Box, {0.0f, 1.08f, -0.19f}, {0.62f, 0.36f, 0.01f},
                                       {0.6f, 0.84f, 0.98f, 1.0f}));
  desk.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.8f, -0.24f}, {0.06f, 0.16f, 0.06f}, metal));
  desk.AddPart(engine::ModelPart::Make(Primitive::RoundedBox, {0.45f, 0.78f, 0.1f}, {0.26f, 0.03f, 0.18f},
                                       {1.0f, 1.0f, 1.0f, 1.0f}));
  // The chair, pulled out in front of the desk.
  desk.AddPart(engine::ModelPart::Make(Primitive::RoundedBox, {0.0f, 0.45f, 0.62f}, {0.5f, 0.08f, 0.5f},
                                       {0.56f, 0.7f, 0.96f, 1.0f}));
  desk.AddPart(engine::ModelPart::Make(Primitive::RoundedBox, {0.0f, 0.78f, 0.86f}, {0.5f, 0.6f, 0.08f},
                                       {0.56f, 0.7f, 0.96f, 1.0f}));
  desk.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.22f, 0.62f}, {0.08f, 0.44f, 0.08f}, metal));
  desk.EnableShadow();

  // The plant is a separate object without a parent, so its position is the desk's plus an offset,
  // worked out once; moving the desk later leaves it behind. The offset's height of 0.76 is the
  // surface of the desk top.
  engine::SceneObject& plant = scene.CreateObject(name + " plant");
  plant.SetPosition(position + glm::vec3(-0.62f, 0.76f, -0.18f));
  auto& pot = plant.AddComponent<engine::Model>();
  pot.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.1f, 0.0f}, {0.18f, 0.2f, 0.18f},
                                      {0.96f, 0.58f, 0.5f, 1.0f}));
  pot.AddPart(
      engine::ModelPart::Make(Primitive::Sphere, {0.0f, 0.32f, 0.0f}, {0.3f, 0.3f, 0.3f}, {0.56f, 0.84f, 0.56f, 1.0f}));
}

// Reuses the widget that an image or text already brought along and adds one only when there is
// none. The anchor is a fraction of the parent and the position an offset from it: anchor {0.5,
// 1.0} with position {0, -110} lies 110 units below the middle of the parent's top edge.
engine::ui::Widget& Place(engine::SceneObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  auto* widget = object.GetComponent<engine::ui::Widget>();
  if (!widget) widget = &object.AddComponent<engine::ui::Widget>();
  widget->SetAnchors(anchor);
  widget->SetAnchoredPosition(position);
  widget->SetSizeDelta(size);
  return *widget;
}

// The image is added before Place runs, so that Place finds the image's own widget and sets that
// one.
engine::ui::Image& AddImage(engine::Scene& scene, engine::SceneObject& parent, const std::string& name, Sprite sprite,
                            glm::vec4 color, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  engine::SceneObject& object = scene.CreateObject(name, &parent);
  auto& image = object.AddComponent<engine::ui::Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
  Place(object, anchor, position, size);
  return image;
}

engine::ui::Text& AddText(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                          const std::string& text, float size, glm::vec4 color, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 box) {
  engine::SceneObject& object = scene.CreateObject(name, &parent);
  auto& label = object.AddComponent<engine::ui::Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetColor(color);
  Place(object, anchor, position, box);
  return label;
}

}  // namespace

RenderTestScene RenderTestScene::Build(engine::Scene& scene, int desks) {
  RenderTestScene built;
  const glm::vec4 ink{0.3f, 0.26f, 0.4f, 1.0f};

  engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.SetPosition({0.0f, 13.5f, 11.0f});
  built.camera = &cameraObject.AddComponent<engine::Camera>();
  built.camera->fieldOfView = 40.0f;
  built.camera->LookAt({0.0f, 0.0f, 0.3f});

  scene.CreateObject("Floor").AddComponent<engine::Model>().AddPart(
      engine::ModelPart::Make(Primitive::Plane, {0.0f, 0.0f, 0.0f}, {40.0f, 1.0f, 40.0f}, kFloorColor));
  for (int i = 0; i < desks; ++i) {
    const int row = i / 3, column = i % 3;
    Desk(scene, "Desk " + std::to_string(i),
         {-2.3f + 2.3f * static_cast<float>(column), 0.0f, -1.6f + 2.6f * static_cast<float>(row)});
  }

  // A big plant in a corner, its shadow on open floor.
  engine::SceneObject& plant = scene.CreateObject("Floor plant");
  plant.SetPosition(kFloorPlant);
  auto& pot = plant.AddComponent<engine::Model>();
  pot.AddPart(engine::ModelPart::Make(Primitive::Cylinder, {0.0f, 0.25f, 0.0f}, {0.4f, 0.5f, 0.4f},
                                      {0.96f, 0.58f, 0.5f, 1.0f}));
  pot.AddPart(engine::ModelPart::Make(Primitive::Sphere, {0.0f, 0.85f, 0.0f}, {0.75f, 0.8f, 0.75f},
                                      {0.56f, 0.84f, 0.56f, 1.0f}));
  pot.EnableShadow({0.6f, 0.6f}, 0.4f);

  // A worker at the second desk, and its label above it, turned to the camera.
  engine::SceneObject& worker = scene.CreateObject("Worker");
  worker.SetPosition({0.0f, 0.0f, -0.95f});
  auto& body = worker.AddComponent<engine::Model>();
  body.AddPart(engine::ModelPart::Make(Primitive::Capsule, {0.0f, 0.75f, 0.0f}, {0.42f, 0.8f, 0.42f},
                                       {0.98f, 0.62f, 0.64f, 1.0f}));
  body.AddPart(engine::ModelPart::Make(Primitive::Sphere, {0.0f, 1.32f, 0.0f}, {0.34f, 0.34f, 0.34f},
                                       {1.0f, 0.86f, 0.74f, 1.0f}));
  body.EnableShadow();
  engine::SceneObject& labelObject = scene.CreateObject("Worker label");
  labelObject.SetPosition({0.0f, 2.0f, -0.95f});
  labelObject.SetRotation(cameraObject.Rotation());
  auto& labelCanvas = labelObject.AddComponent<engine::ui::Canvas>();
  labelCanvas.SetWorldSpace({240.0f, 80.0f}, 200.0f);
  labelCanvas.SetWorldCamera([camera = built.camera](const glm::vec3& p) { return camera->WorldToScreenPoint(p); });
  AddImage(scene, labelObject, "Worker label back", Sprite::Bar, {1.0f, 1.0f, 1.0f, 1.0f}, {0.5f, 0.5f}, {0, 0},
           {240.0f, 80.0f});
  built.worldLabel =
      &AddText(scene, labelObject, "Worker label text", "Lvl 3", 44.0f, ink, {0.5f, 0.5f}, {0, 0}, {240.0f, 80.0f});
  built.worldLabel->SetBold(true);

  engine::SceneObject& effect = scene.CreateObject("Coins");
  effect.SetPosition({2.3f, 1.2f, -1.6f});
  built.coins = &effect.AddComponent<engine::ParticleEffect>(CoinBurst(), 7);
  engine::SceneObject& sleeper = scene.CreateObject("Zzz");
  sleeper.SetPosition({-2.3f, 1.3f, 1.2f});
  sleeper.AddComponent<engine::ParticleEffect>(engine::ParticleSettings::SleepingZ(), 3).Play();

  // The screen canvas: a top panel with the coins, a button, a ring and a bar.
  engine::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  built.panel = &AddImage(scene, canvas, "Top panel", Sprite::Panel, kPanelColor, {0.5f, 1.0f}, {0.0f, -110.0f},
                          {1000.0f, 160.0f});
  built.panel->SetCornerRadius(40.0f);
  engine::SceneObject& panelObject = built.panel->Object();
  AddImage(scene, panelObject, "Coin icon", Sprite::Coin, {1, 1, 1, 1}, {0.0f, 0.5f}, {90.0f, 0.0f}, {96.0f, 96.0f});
  auto& coins =
      AddText(scene, panelObject, "Coin count", "12,480", 64.0f, ink, {0.0f, 0.5f}, {350.0f, 0.0f}, {380.0f, 100.0f});
  coins.SetBold(true);
  coins.SetAlignment(engine::ui::HorizontalAlign::Left, engine::ui::VerticalAlign::Middle);
  AddImage(scene, panelObject, "Settings", Sprite::Gear, ink, {1.0f, 0.5f}, {-90.0f, 0.0f}, {84.0f, 84.0f});

  built.button = &AddImage(scene, canvas, "Hire button", Sprite::Bar, kButtonColor, {0.5f, 0.0f}, {0.0f, 160.0f},
                           {520.0f, 150.0f});
  built.button->Object().AddComponent<engine::ui::Button>();
  built.buttonLabel = &AddText(scene, built.button->Object(), "Hire label", "Hire  250", 60.0f, {1, 1, 1, 1},
                               {0.5f, 0.5f}, {0, 0}, {520.0f, 150.0f});
  built.buttonLabel->SetBold(true);
  built.buttonLabel->SetShadow({0.2f, 0.35f, 0.25f, 0.45f}, {0.0f, -4.0f});

  AddImage(scene, canvas, "Ring track", Sprite::Ring, {0.93f, 0.9f, 0.95f, 1.0f}, {1.0f, 0.0f}, {-140.0f, 400.0f},
           {180.0f, 180.0f});
  built.ring =
      &AddImage(scene, canvas, "Ring", Sprite::Ring, kRingColor, {1.0f, 0.0f}, {-140.0f, 400.0f}, {180.0f, 180.0f});
  built.ring->SetFillMethod(engine::ui::FillMethod::Radial360);
  built.ring->SetFillOrigin(engine::ui::FillOrigin::Top);
  built.ring->SetFillAmount(0.65f);
  AddText(scene, canvas, "Ring label", "65%", 44.0f, ink, {1.0f, 0.0f}, {-140.0f, 400.0f}, {180.0f, 80.0f})
      .SetBold(true);

  AddImage(scene, canvas, "Bar track", Sprite::Bar, {0.93f, 0.9f, 0.95f, 1.0f}, {0.0f, 0.0f}, {300.0f, 400.0f},
           {440.0f, 44.0f});
  auto& bar = AddImage(scene, canvas, "Bar", Sprite::Bar, {0.62f, 0.56f, 0.9f, 1.0f}, {0.0f, 0.0f}, {300.0f, 400.0f},
                       {440.0f, 44.0f});
  bar.SetFillMethod(engine::ui::FillMethod::Horizontal);
  bar.SetFillAmount(0.4f);

  const Sprite icons[] = {Sprite::Lock,      Sprite::Hand,      Sprite::Close,       Sprite::Star,
                          Sprite::ArrowUp,   Sprite::Speaker,   Sprite::Music,       Sprite::Circle,
                          Sprite::FaceHappy, Sprite::FaceSmile, Sprite::FaceNeutral, Sprite::FaceTired,
                          Sprite::FaceAngry};
  const glm::vec4 faces[] = {{0.5f, 0.85f, 0.55f, 1.0f},
                             {0.7f, 0.88f, 0.5f, 1.0f},
                             {1.0f, 0.85f, 0.4f, 1.0f},
                             {0.98f, 0.66f, 0.4f, 1.0f},
                             {0.95f, 0.45f, 0.45f, 1.0f}};
  int index = 0;
  for (Sprite icon : icons) {
    const bool face = index >= 8;
    const glm::vec4 color = face ? faces[index - 8] : icon == Sprite::Hand ? glm::vec4(1.0f) : ink;
    const float x = 90.0f + 112.0f * static_cast<float>(face ? index - 8 : index);
    AddImage(scene, canvas, "Icon " + std::to_string(index), icon, color, {0.0f, 0.0f}, {x, face ? 560.0f : 680.0f},
             {88.0f, 88.0f});
    ++index;
  }
  return built;
}

}  // namespace tests
