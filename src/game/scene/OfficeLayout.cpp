#include "game/scene/OfficeLayout.h"

namespace officescene {

namespace {

// Columns and rows of the ground floor's 3 x 3 grid.
constexpr float kColumn = 3.1f;
constexpr float kRow = 3.9f;

struct GridCell {
  float column;  // -1 left, 0 middle, 1 right
  float row;     // -1 back, 0 middle, 1 front
};

// The cheapest desks sit in the front row, nearest the board; the boss's desk
// sits at the back in the middle.
constexpr std::array<GridCell, OfficeLayout::DeskCount> kCells{{
    {0.0f, 1.0f},
    {-1.0f, 1.0f},
    {1.0f, 1.0f},
    {-1.0f, 0.0f},
    {0.0f, 0.0f},
    {1.0f, 0.0f},
    {-1.0f, -1.0f},
    {1.0f, -1.0f},
    {0.0f, -1.0f},
}};

}  // namespace

const std::array<EmployeeType, OfficeLayout::DeskCount>& OfficeLayout::DeskTypes() {
  static const std::array<EmployeeType, DeskCount> types{EmployeeType::D1, EmployeeType::D2, EmployeeType::C1,
                                                         EmployeeType::C2, EmployeeType::B1, EmployeeType::B2,
                                                         EmployeeType::A1, EmployeeType::A2, EmployeeType::S};
  return types;
}

std::vector<glm::vec3> OfficeLayout::DeskPositionsOnFloors(std::size_t desk) {
  const GridCell cell = kCells.at(desk);
  // The ground floor is a plain grid; the upper floors are larger rooms
  // where the middle row is set off by half a desk, then spread wider.
  const glm::vec3 ground{cell.column * kColumn, 0.0f, cell.row * kRow};
  const float stagger = cell.row == 0.0f ? 0.6f : -0.3f;
  const glm::vec3 first{cell.column * kColumn + stagger, 0.0f, cell.row * kRow};
  // The top floor's back row sits a little forward, clear of the tall
  // furniture along the back wall, and its middle row with it, so that the
  // back row's plates show over the middle row's heads.
  const float secondRowZ[] = {-2.6f, 0.7f, kRow + 0.2f};
  const glm::vec3 second{cell.column * (kColumn + 0.3f), 0.0f, secondRowZ[static_cast<int>(cell.row) + 1]};
  return {ground, first, second};
}

}  // namespace officescene
