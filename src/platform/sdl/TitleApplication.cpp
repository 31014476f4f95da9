/*
 * Builds a still scene in Start: a camera looking down at a desk on a floor, then a canvas with
 * lines of text. Everything goes into the scene this object owns and GetScene hands out, so Start
 * has to run before there is anything to draw. Label makes each line of text and returns it, which
 * lets the title take its bold face, outline and shadow afterwards.
 */
#include "platform/sdl/TitleApplication.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/model/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace platform {
namespace {

// The text also becomes the object's name. The box is one and a half font sizes high: size 48
// gives 72.
engine::ui::Text& Label(engine::Scene& scene, engine::SceneObject& canvas, const std::string& text, float y, float size,
                        glm::vec4 color) {
  engine::SceneObject& object = scene.CreateObject(text, &canvas);
  auto& label = object.AddComponent<engine::ui::Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetColor(color);
  engine::ui::Widget& widget = label.GetWidget();
  widget.SetAnchors({0.5f, y});
  widget.SetSizeDelta({1000.0f, size * 1.5f});
  return label;
}

}  // namespace

void TitleApplication::Start() {
  engine::SceneObject& cameraObject = _scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.SetPosition({0.0f, 8.0f, 5.5f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = 40.0f;
  camera.LookAt({0.0f, 0.0f, -0.4f});

  const glm::vec4 floorColor{0.84f, 0.88f, 0.96f, 1.0f};
  const glm::vec4 wood{0.96f, 0.78f, 0.6f, 1.0f};
  const glm::vec4 legs{0.55f, 0.5f, 0.62f, 1.0f};
  _scene.CreateObject("Floor").AddComponent<engine::Model>().AddPart(
      engine::ModelPart::Make(engine::Primitive::Plane, {0.0f, 0.0f, 0.0f}, {60.0f, 1.0f, 60.0f}, floorColor));
  auto& desk = _scene.CreateObject("Desk").AddComponent<engine::Model>();
  desk.AddPart(engine::ModelPart::Make(engine::Primitive::RoundedBox, {0.0f, 0.72f, 0.0f}, {1.8f, 0.08f, 0.9f}, wood));
  // Four legs, one per pair of signs. Read as centre and size, they reach from 0 to 0.7 and the
  // desk top from 0.68 to 0.76, so the overlap of 0.02 leaves no gap.
  for (float x : {-0.8f, 0.8f})
    for (float z : {-0.35f, 0.35f})
      desk.AddPart(engine::ModelPart::Make(engine::Primitive::Cylinder, {x, 0.35f, z}, {0.07f, 0.7f, 0.07f}, legs));
  desk.EnableShadow();

  engine::SceneObject& canvas = _scene.CreateObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  auto& title = Label(_scene, canvas, "Deskwork", 0.8f, 150.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  title.SetBold(true);
  title.SetOutline({0.45f, 0.38f, 0.62f, 1.0f}, 6.0f);
  title.SetShadow({0.25f, 0.2f, 0.35f, 0.35f}, {0.0f, -8.0f});
  Label(_scene, canvas, "The office is being set up", 0.73f, 48.0f, {0.36f, 0.31f, 0.48f, 1.0f});
  if (_developer) Label(_scene, canvas, "developer mode", 0.05f, 36.0f, {0.36f, 0.31f, 0.48f, 0.8f});
}

}  // namespace platform
