#pragma once
#include <vector>

namespace engine {
class Scene;
}
class Announcements;
class EmployeeInfoUI;
class EmployeeInstance;

namespace officescene {

// What a screen reader hears, over the office scene as built: the desks'
// payouts, moods and refused hires, every purchase point, the employee
// panel's refusals, and the cards whose
// text is read as they open (each of the tutorial's `Tutorial<Step>Panel`
// the welcome-back award and the notice of a damaged save), their labels but
// not their buttons'.
class AnnouncementsBuilder {
 public:
  static ::Announcements& Build(engine::Scene& scene, const std::vector<EmployeeInstance*>& desks,
                                EmployeeInfoUI& infoPanel);
};

}  // namespace officescene
