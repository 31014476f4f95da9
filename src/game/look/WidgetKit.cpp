#include "game/look/WidgetKit.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/look/LabelFit.h"

namespace officescene {

namespace {

engine::ui::Widget& Place(engine::ui::Widget& widget, const Placement& at) {
  widget.SetAnchors(at.anchor);
  widget.SetPivot(at.pivot);
  widget.SetAnchoredPosition(at.position);
  widget.SetSizeDelta(at.size);
  return widget;
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
  return parent.GetScene().CreateObject(name, &parent);
}

}  // namespace

engine::ui::Widget& WidgetKit::Group(engine::SceneObject& parent, const std::string& name, const Placement& at) {
  return Place(Child(parent, name).AddComponent<engine::ui::Widget>(), at);
}

engine::ui::Image& WidgetKit::Image(engine::SceneObject& parent, const std::string& name, engine::ui::Sprite sprite,
                                    const glm::vec4& color, const Placement& at) {
  auto& image = Child(parent, name).AddComponent<engine::ui::Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
  image.SetRaycastTarget(false);
  Place(image.GetWidget(), at);
  return image;
}

engine::ui::Text& WidgetKit::Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                   float fontSize, const glm::vec4& color, const Placement& at, bool bold) {
  auto& label = Child(parent, name).AddComponent<engine::ui::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetBold(bold);
  Place(label.GetWidget(), at);
  return label;
}

engine::ui::Text& WidgetKit::Fit(engine::ui::Text& label) {
  label.Object().AddComponent<LabelFit>()._largest = label.FontSize();
  return label;
}

engine::ui::Button& WidgetKit::Button(engine::SceneObject& parent, const std::string& name, const glm::vec4& color,
                                      const Placement& at, engine::ui::Sprite sprite) {
  engine::ui::Image& face = Image(parent, name, sprite, color, at);
  face.SetRaycastTarget(true);
  return face.Object().AddComponent<engine::ui::Button>();
}

}  // namespace officescene
