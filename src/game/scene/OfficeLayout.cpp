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
  // The ground floor is a plain grid of its front row. The upper floors are
  // larger rooms: on the first the middle row is set off by half a desk and
  // sits further back, so that the front row's heads stay below its plates.
  // The top floor's back row sits as far back as its plates stay readable,
  // clear of the tall furniture along the back wall; the rows before it
  // leave room for the heads under the plates behind them, and the front
  // row draws in so that its plates stay on a narrow phone.
  const glm::vec3 ground{cell.column * kColumn, 0.0f, cell.row * kRow};
  const float stagger = cell.row == 0.0f ? 0.6f : 0.0f;
  const float firstRowZ[] = {-kRow, -0.7f, kRow};
  const glm::vec3 first{cell.column * kColumn + stagger, 0.0f, firstRowZ[static_cast<int>(cell.row) + 1]};
  constexpr float kSecondRowZ[] = {-2.6f, 1.35f, 4.95f};
  constexpr float kSecondColumn[] = {kColumn + 0.3f, kColumn + 0.2f, kColumn - 0.35f};
  const int row = static_cast<int>(cell.row) + 1;
  const glm::vec3 second{cell.column * kSecondColumn[row], 0.0f, kSecondRowZ[row]};
  return {ground, first, second};
}

}  // namespace officescene
