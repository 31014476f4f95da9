#include "game/scene/CharacterLook.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "game/scene/OfficeLayout.h"

TEST(CharacterLookTest, AFullOfficeIsNineDifferentPeople) {
  // Seen from above a shirt is most of a person: no two desks share one,
  // whatever their skin and hair.
  constexpr std::size_t desks = officescene::OfficeLayout::DeskCount;
  for (std::size_t a = 0; a < desks; ++a)
    for (std::size_t b = a + 1; b < desks; ++b)
      EXPECT_NE(officescene::Person::ForDesk(a).shirt, officescene::Person::ForDesk(b).shirt)
          << "desks " << a << " and " << b << " seat look-alikes";
}
