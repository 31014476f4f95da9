#include "game/scene/AnnouncementsBuilder.h"

#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/office/OfficeInstance.h"
#include "game/scene/InfoPanelPortrait.h"
#include "game/ui/Announcements.h"

namespace officescene {

namespace {

// The labels in the order they were built, leaving out a button's own.
void CollectTexts(const engine::SceneObject& object, std::vector<engine::ui::Text*>& texts) {
  if (object.GetComponent<engine::ui::Button>()) return;
  if (auto* text = object.GetComponent<engine::ui::Text>()) texts.push_back(text);
  for (const engine::SceneObject* child : object.Children()) CollectTexts(*child, texts);
}

bool ReadAsItOpens(const std::string& name) {
  return name == "OfflineIncomePanel" || name == "DamageNoticePanel" ||
         (name.starts_with("Tutorial") && name.ends_with("Panel"));
}

}  // namespace

::Announcements& AnnouncementsBuilder::Build(engine::Scene& scene, const std::vector<EmployeeInstance*>& desks,
                                             EmployeeInfoUI& infoPanel) {
  auto& announcements = scene.CreateObject("Announcements").AddComponent<::Announcements>();
  announcements._moodName = &InfoPanelPortrait::MoodName;
  std::vector<OfficeInstance*> points;
  for (engine::SceneObject* object : scene.Objects()) {
    if (auto* point = object->GetComponent<OfficeInstance>()) points.push_back(point);
    if (!ReadAsItOpens(object->Name())) continue;
    ::Announcements::Card card{object, {}};
    CollectTexts(*object, card.texts);
    announcements._cards.push_back(std::move(card));
  }
  announcements.Watch(desks, points);
  announcements.WatchPanel(infoPanel);
  return announcements;
}

}  // namespace officescene
