#include "game/storage/ProfileSanitizer.h"

#include <gtest/gtest.h>

#include "game/domain/Profile.h"
#include "game/storage/ProfileJsonReader.h"
#include "game/storage/SaveTestData.h"

namespace {

// Uses the reader alone, which keeps stored values as they are, so the repair under test is the
// first to touch them.
std::unique_ptr<Profile> Read(std::string_view document) {
  engine::ManualClock clock = GoldenClock();
  auto profile = ProfileJsonReader::Read(document, clock);
  EXPECT_TRUE(profile) << document;
  return profile;
}

TEST(ProfileSanitizer, BringsValuesThatIndexTablesIntoRangeAndNamesEachChange) {
  auto profile = Read(R"({"_officeLevel":40,"_officeUpgradeBought":[true,false,false,false,true],
      "_employees":[{"_level":8,"_moralLevel":5},{"_level":-1},{"_level":12,"_moralLevel":-3},{"_moralLevel":9}]})");

  const std::vector<std::string> changes = ProfileSanitizer::Repair(*profile);

  // Office changes come first, then employees by index. Employee 0 sits exactly on the upper
  // limits, level 8 and morale 5, and is not listed.
  EXPECT_EQ(changes, (std::vector<std::string>{"office level 40 -> 28", "office flags padded from 5 to 28",
                                               "employee 1 level -1 -> 0", "employee 2 level 12 -> 8",
                                               "employee 2 morale -3 -> 0", "employee 3 morale 9 -> 5"}));
  EXPECT_EQ(profile->OfficeLevel(), 28);
  // Padding appends false and keeps the stored flags at their indexes, so 0 and 4 stay bought.
  std::vector<bool> flags(28, false);
  flags[0] = flags[4] = true;
  EXPECT_EQ(profile->OfficeUpgradeBought(), flags);
  const auto& employees = profile->Employees();
  EXPECT_EQ(employees[0]->Level(), 8);
  EXPECT_EQ(employees[0]->MoralLevel(), 5);
  EXPECT_EQ(employees[1]->Level(), 0);
  EXPECT_EQ(employees[2]->Level(), 8);
  EXPECT_EQ(employees[2]->MoralLevel(), 0);
  EXPECT_EQ(employees[3]->MoralLevel(), 5);
}

TEST(ProfileSanitizer, LeavesASoundProfileAsStored) {
  auto profile = Read(R"({"_officeLevel":-2,"_employees":[{"_level":0,"_moralLevel":0}]})");
  EXPECT_EQ(ProfileSanitizer::Repair(*profile), (std::vector<std::string>{"office level -2 -> 0"}));
  EXPECT_TRUE(ProfileSanitizer::Repair(*profile).empty());
}

// What lies past the office's 28 items and 9 desks is nothing play reaches,
// and every save would write it again.
TEST(ProfileSanitizer, CutsFlagsAndEmployeesPastTheOffice) {
  std::string employees;
  for (int i = 0; i < 12; ++i) employees += std::string(i ? "," : "") + (i == 11 ? R"({"_level":40})" : "null");
  std::string flags;
  for (int i = 0; i < 40; ++i) flags += std::string(i ? "," : "") + (i == 27 || i == 39 ? "true" : "false");
  auto profile = Read(R"({"_officeUpgradeBought":[)" + flags + R"(],"_employees":[)" + employees + "]}");

  EXPECT_EQ(ProfileSanitizer::Repair(*profile),
            (std::vector<std::string>{"office flags cut from 40 to 28", "employees cut from 12 to the 9 desks"}));
  std::vector<bool> kept(28, false);
  kept[27] = true;
  EXPECT_EQ(profile->OfficeUpgradeBought(), kept);
  EXPECT_EQ(profile->Employees().size(), 9u);
}

}  // namespace
