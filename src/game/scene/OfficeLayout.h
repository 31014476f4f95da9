#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "game/domain/EmployeeType.h"
#include "game/domain/Profile.h"

namespace officescene {

// Where things stand in the office, in world units (y up; the camera looks
// from +z, so +z is the front of the room, nearest the task board).
struct OfficeLayout {
  static constexpr std::size_t DeskCount = Profile::DeskCount;
  static constexpr std::size_t FloorCount = 3;

  // The grade of each desk's initial record, in slot order: it sets the
  // hire price, from 0 coins for the first desk up to the boss's desk.
  static const std::array<EmployeeType, DeskCount>& DeskTypes();
  // Where desk `desk` stands on each office floor, by floor.
  static std::vector<glm::vec3> DeskPositionsOnFloors(std::size_t desk);

  // The fixed camera: from high up in front of the room, looking down at a
  // point a little in front of the middle of the desks, so that the office
  // fills the space between the counters at the top and the board at the
  // bottom.
  static constexpr glm::vec3 CameraPosition{0.0f, 15.2f, 15.4f};
  static constexpr glm::vec3 CameraTarget{0.0f, 0.0f, 1.0f};
  static constexpr float CameraFieldOfView = 46.0f;
  // Half the width the camera keeps in view at the desks, whatever the
  // screen's shape: the outer desks with a margin.
  static constexpr float OfficeHalfWidth = 5.5f;
  // The front edge of the carpet, the front of the room as the camera
  // frames it: just above the buttons over the task board.
  static constexpr glm::vec3 FrontEdge{0.0f, 0.0f, 5.7f};

  // The room around the desks, the same on every floor: the back wall's
  // face, the side walls' faces (at plus and minus SideWallX), the walls'
  // height, and the front end of the floor, which runs on under the camera.
  // The sky shows beyond them.
  // The walls rise high enough to fill the top of the screen with the
  // camera as far out and as far back as the touch camera's box lets it go.
  static constexpr float BackWallZ = -6.9f;
  static constexpr float SideWallX = 8.6f;
  static constexpr float WallHeight = 16.5f;
  static constexpr float FloorFront = 20.0f;
  // How far forward the view may show the floor: about as far as the
  // screen's bottom corners see it, under the task board, from the start.
  // Beyond it there is only bare floor.
  static constexpr float ViewFront = 10.5f;
};

}  // namespace officescene
