#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Container;
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace EmployeeDataGiver::controller {
class EmployeeDataController;
}
class EmployeeInstance;
class EmployeeInstanceManager;
class GamePlayUIController;
class IProfileStorage;
class OfficeInstance;
class OfficeInstanceManager;

// The chip on the HUD that keeps the cheapest purchase on offer in view: an
// empty desk's hire, an employee's next level, a furniture upgrade or the
// lift, with its price, a bar of the coins against it and a glow once the
// coins cover it. It reads the prices the purchases themselves charge and
// buys nothing: a tap opens the employee's panel for a level and raises
// OnFocus, which the scene answers by bringing the thing into view. Hidden
// while the tutorial runs and when nothing is left to buy.
class NextGoal : public engine::Component {
 public:
  enum class Kind { Hire, Level, Furniture, Lift };
  // One purchase on offer: a desk slot for a hire or a level, a purchase
  // point for furniture or the lift.
  struct Offer {
    Kind kind = Kind::Hire;
    std::int32_t price = 0;
    EmployeeInstance* desk = nullptr;
    OfficeInstance* point = nullptr;
  };

  void Inject(engine::Container& container);

  // The cheapest offer now; on equal prices the first of the hires, the
  // levels, the furniture and the lift, each in the office's own order.
  std::optional<Offer> Cheapest() const;
  // What the chip shows since this frame's update; none while it is hidden.
  const std::optional<Offer>& Shown() const { return _shown; }

  // Raised by a tap, with the offer shown.
  engine::Event<const Offer&> OnFocus;

  // Scene data.
  engine::SceneObject* _chip = nullptr;  // shown while there is something to show
  engine::ui::Button* _button = nullptr;
  engine::ui::Text* _price = nullptr;
  engine::ui::Text* _caption = nullptr;  // what the offer is: "Hire", "Level up", ...
  engine::ui::Image* _bar = nullptr;     // filled by the coins against the price
  engine::SceneObject* _glow = nullptr;  // shown while the coins cover the price
  // One picture per kind, shown alone, in the order of Kind; a kind may have none.
  engine::SceneObject* _icons[4] = {};

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(const Offer& offer);
  void Tapped();
  bool Affordable(std::int32_t price) const;

  IProfileStorage* _profileStorage = nullptr;
  EmployeeDataGiver::controller::EmployeeDataController* _employeeDataController = nullptr;
  EmployeeInstanceManager* _employeeInstanceManager = nullptr;
  OfficeInstanceManager* _officeInstanceManager = nullptr;
  GamePlayUIController* _gamePlayUI = nullptr;
  std::optional<Offer> _shown;
  // The caption, the pictures and the price are set again only when they change.
  std::optional<Kind> _shownKind;
  std::int32_t _shownPrice = -1;
};
