#pragma once
#include <array>
#include <cstddef>
#include <string>

#include <glm/vec4.hpp>

#include "game/domain/EmployeeMoraleState.h"
#include "game/domain/TaskColor.h"

namespace officescene {

// The office's colours: soft pastels for the room and the panels, and two
// sets that carry meaning. The seven task colours follow the Okabe-Ito set
// (the green, purple and vermilion deepened under their white names), which
// stays apart for the common kinds of colour blindness (and every card
// also names its colour and shows its shape); the morale colours run from
// green to red, with the morale face beside them saying the same.
// Every text stands out from what it sits on by 4.5:1 at least (WCAG AA):
// the buttons, the cards whose names are white and the morale colours are
// deep enough for white text on them, or for them as text on the panels,
// the plates and a plate's refusal blink.
struct Palette {
  static constexpr std::size_t TaskColorCount = 7;
  static constexpr std::size_t MoraleCount = 6;  // Motivated to Resignation

  // Text and icons on light panels.
  static constexpr glm::vec4 Ink{0.27f, 0.23f, 0.38f, 1.0f};
  static constexpr glm::vec4 SoftInk{0.36f, 0.32f, 0.48f, 1.0f};
  static constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 Paper{0.99f, 0.97f, 0.94f, 1.0f};
  static constexpr glm::vec4 PaperGlass{0.99f, 0.97f, 0.94f, 0.92f};
  static constexpr glm::vec4 Track{0.84f, 0.81f, 0.9f, 1.0f};
  static constexpr glm::vec4 DropShadow{0.18f, 0.12f, 0.3f, 0.22f};
  static constexpr glm::vec4 Scrim{0.2f, 0.16f, 0.3f, 0.25f};

  // Buttons.
  static constexpr glm::vec4 PayGreen{0.1f, 0.5f, 0.29f, 1.0f};
  static constexpr glm::vec4 WorkBlue{0.18f, 0.4f, 0.82f, 1.0f};
  static constexpr glm::vec4 UpgradeViolet{0.45f, 0.33f, 0.82f, 1.0f};
  static constexpr glm::vec4 DevOrange{0.98f, 0.66f, 0.4f, 1.0f};
  static constexpr glm::vec4 CloseGrey{0.9f, 0.87f, 0.93f, 1.0f};
  static constexpr glm::vec4 FaceYellow{1.0f, 0.86f, 0.42f, 1.0f};
  // A refusal's flash.
  static constexpr glm::vec4 Alarm{1.0f, 0.74f, 0.74f, 1.0f};

  // The hire offer's coin: full gold when the price is affordable, greyed when not.
  static constexpr glm::vec4 CanPay{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 CantPay{0.62f, 0.6f, 0.68f, 0.85f};
  // The coins a refused purchase still needs, and a button whose price
  // the coins do not cover.
  static constexpr glm::vec4 Shortfall{0.75f, 0.15f, 0.2f, 1.0f};
  static constexpr glm::vec4 OutOfReach{0.45f, 0.43f, 0.51f, 1.0f};

  // The room.
  static constexpr glm::vec4 Floor{0.93f, 0.88f, 0.8f, 1.0f};
  static constexpr glm::vec4 Carpet{0.84f, 0.87f, 0.95f, 1.0f};
  static constexpr glm::vec4 Wall{1.0f, 0.9f, 0.82f, 1.0f};
  static constexpr glm::vec4 WallTrim{0.86f, 0.8f, 0.9f, 1.0f};
  static constexpr glm::vec4 Window{0.7f, 0.86f, 0.98f, 1.0f};
  static constexpr glm::vec4 Wood{0.98f, 0.8f, 0.62f, 1.0f};
  static constexpr glm::vec4 PaleWood{0.95f, 0.86f, 0.76f, 1.0f};
  static constexpr glm::vec4 Metal{0.55f, 0.51f, 0.65f, 1.0f};
  static constexpr glm::vec4 Laptop{0.78f, 0.78f, 0.84f, 1.0f};
  static constexpr glm::vec4 Screen{0.6f, 0.84f, 0.98f, 1.0f};
  static constexpr glm::vec4 Chair{0.56f, 0.7f, 0.96f, 1.0f};
  static constexpr glm::vec4 Leaf{0.56f, 0.82f, 0.56f, 1.0f};
  static constexpr glm::vec4 Pot{0.96f, 0.62f, 0.52f, 1.0f};
  static constexpr glm::vec4 Gold{1.0f, 0.8f, 0.26f, 1.0f};
  static constexpr glm::vec4 LockBody{0.62f, 0.56f, 0.76f, 1.0f};
  // The furniture on sale, as its models and the offers' pictures show it.
  static constexpr glm::vec4 Sofa{0.62f, 0.56f, 0.92f, 1.0f};
  static constexpr glm::vec4 Cushion{0.98f, 0.72f, 0.78f, 1.0f};
  static constexpr glm::vec4 AquaWater{0.45f, 0.78f, 0.95f, 0.8f};
  static constexpr glm::vec4 Fish{1.0f, 0.6f, 0.3f, 1.0f};
  static constexpr glm::vec4 Arcade{0.36f, 0.3f, 0.6f, 1.0f};
  static constexpr glm::vec4 Rug{0.95f, 0.7f, 0.55f, 1.0f};
  static constexpr glm::vec4 RugBorder{0.98f, 0.88f, 0.6f, 1.0f};
  static constexpr glm::vec4 BookRed{0.95f, 0.55f, 0.5f, 1.0f};
  static constexpr glm::vec4 BookBlue{0.5f, 0.7f, 0.95f, 1.0f};
  static constexpr glm::vec4 Marble{0.96f, 0.95f, 0.98f, 1.0f};

  // By TaskColor: Green, Blue, Yellow, Purple, Orange, Red, Black.
  static const std::array<glm::vec4, TaskColorCount>& TaskColors();
  // The colour of a task colour's name on its card band: white where it
  // reads well, dark ink on the light ones.
  static const std::array<glm::vec4, TaskColorCount>& TaskNameInk();
  // By morale state: the work-power label.
  static const std::array<glm::vec4, MoraleCount>& MoraleColors();

  static const glm::vec4& Of(TaskColor color) { return TaskColors()[static_cast<std::size_t>(color)]; }
};

}  // namespace officescene
