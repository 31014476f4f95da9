/*
 * Feeds JSON text to the profile reader and checks the profile that comes out, or that none does.
 * Some tests compare against stored files or make a round trip through the writer; the others use
 * short literal documents for single rules. Together they fix which keys count, how missing, null,
 * duplicate and out-of-range values are treated, and how stored times relate to the clock's zone.
 * A wrong value for a stored member refuses the whole document.
 */
#include "game/storage/ProfileJsonReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "game/storage/ProfileJsonWriter.h"
#include "game/storage/SaveTestData.h"

namespace {

class ProfileJsonReaderTest : public testing::Test {
 protected:
  // Gives null when the document is refused. The clock is passed along because stored times with
  // an offset are converted to its local zone.
  std::unique_ptr<Profile> Read(std::string_view document) { return ProfileJsonReader::Read(document, _clock); }
  engine::ManualClock _clock = GoldenClock();
};

// Fractions, exponents, negative reals and zero, a date-time with a negative
// offset and seven fraction digits, keys matched ignoring case and by escape,
// duplicate keys, null and missing tasks, a null employee, read-only and
// unknown keys with values of any type.
TEST_F(ProfileJsonReaderTest, AHandWrittenDocumentWithEveryEncodingLoadsAsTheGameWouldStoreIt) {
  const auto profile = Read(ReadSave("every_encoding.json"));
  ASSERT_TRUE(profile);
  // Reading is checked through the writer: the profile is written again and must match the
  // expected file exactly, so a change in either class can break this test.
  EXPECT_EQ(ProfileJsonWriter::Write(*profile), ReadSave("every_encoding.expected.json"));
}

TEST_F(ProfileJsonReaderTest, EveryStoredMemberRoundTrips) {
  Profile profile;
  // Coins end at 500 - 120 = 380, while the income total counts gains alone and stays at 500; two
  // different results show that the two members are stored separately.
  profile.AddCoin(500);
  profile.AddCoin(-120);
  profile.UpdateLevel(true);
  for (int i = 0; i < 3; ++i) profile.UpdateOfficeLevel();
  profile.UpdateOfficeFloorLevel();
  for (int i = 0; i < 5; ++i) profile.AddTotalTask();
  profile.UpdateBoughtOffice(2, true);
  // 27 is the last index of the 28 flags a new profile has, so this sets the final flag without
  // making the list longer.
  profile.UpdateBoughtOffice(27, true);
  profile.FinishTutorial();
  profile.currentTileCount = 9;
  profile.EnableSFX(false);
  profile.EnableMusic(false);
  profile.SetTime(*engine::DateTime::FromParts(2024, 5, 1, 9, 30, 15, 5'000'001, engine::DateTimeKind::Local, 120));
  profile.IsScrolling = true;
  profile.IsMovingTask = true;
  auto worker = std::make_shared<Employee>(EmployeeType::B2);
  worker->AddLevel();
  worker->SetMoraleState(4);
  worker->AddTaskDone();
  worker->AddTotalTask();
  worker->AddTotalTask();
  worker->Hire();
  worker->SpentTimeInCurrentMorale = -3;
  worker->Reward = 250;
  // The task values are chosen to be hard to store: 0.1f has no exact binary form, 1e-8f and
  // 3.4e38f need exponents, and the remaining time is negative zero.
  worker->taskDoing = std::make_shared<Task>(5, 0.1f, TaskColor::Red, 1e-8f, 3.4e38f);
  worker->taskDoing->RemainingTime = -0.0f;
  worker->taskDoing->Income = 123.456f;
  // The second employee is left at its defaults, so the round trip also covers one without a task.
  profile.SetEmployees({worker, std::make_shared<Employee>()});

  const auto loaded = Read(ProfileJsonWriter::Write(profile));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Coin(), 380);
  EXPECT_EQ(loaded->TotalIncomeInLastPlay(), 500);
  EXPECT_EQ(loaded->CurrentLevel(), 1);
  EXPECT_EQ(loaded->OfficeLevel(), 3);
  EXPECT_EQ(loaded->OfficeFloor(), 1);
  EXPECT_EQ(loaded->TotalTaskDone(), 5);
  EXPECT_EQ(loaded->OfficeUpgradeBought(), profile.OfficeUpgradeBought());
  EXPECT_TRUE(loaded->IsTutorialDone());
  EXPECT_EQ(loaded->currentTileCount, 9);
  EXPECT_FALSE(loaded->SFX());
  EXPECT_FALSE(loaded->Music());
  EXPECT_EQ(loaded->LastTimeInGame(), profile.LastTimeInGame());
  EXPECT_TRUE(loaded->IsScrolling);
  EXPECT_TRUE(loaded->IsMovingTask);
  ASSERT_EQ(loaded->Employees().size(), 2u);
  const Employee& e = *loaded->Employees()[0];
  EXPECT_EQ(e.Level(), 1);
  EXPECT_EQ(e.MoralLevel(), 4);
  EXPECT_EQ(e.TaskDoneForDance(), 1);
  EXPECT_EQ(e.TotalTaskDone(), 2);
  EXPECT_TRUE(e.IsHired());
  EXPECT_EQ(e.SpentTimeInCurrentMorale, -3);
  EXPECT_EQ(e.Reward, 250);
  ASSERT_TRUE(e.taskDoing);
  EXPECT_NE(e.taskDoing, worker->taskDoing);  // a new object, not the one written
  EXPECT_EQ(e.taskDoing->Level, 5);
  EXPECT_EQ(e.taskDoing->BaseTime, 0.1f);
  EXPECT_EQ(e.taskDoing->Color, TaskColor::Red);
  EXPECT_EQ(e.taskDoing->MinIncome, 1e-8f);
  EXPECT_EQ(e.taskDoing->MaxIncome, 3.4e38f);
  // Negative zero equals zero under ==, so the sign bit is tested itself.
  EXPECT_TRUE(std::signbit(e.taskDoing->RemainingTime));
  EXPECT_EQ(e.taskDoing->Income, 123.456f);
  EXPECT_FALSE(loaded->Employees()[1]->taskDoing);
  // Morale state and grade are not read back: the desk slot sets them.
  EXPECT_EQ(e.MoraleState(), EmployeeMoraleState::Motivated);
  // The employee was written as B2 but reads back as D1, the type a default Employee has.
  EXPECT_EQ(e.Type(), EmployeeType::D1);
}

// Pairs a document with a check of the profile read from it, so each case can look at different
// members.
struct Accepted {
  const char* document;
  std::function<void(const Profile&)> check;
};

TEST_F(ProfileJsonReaderTest, ReadsTheseDocuments) {
  const Accepted cases[] = {
      {R"({"Coin":999,"_coin":5})", [](const Profile& p) { EXPECT_EQ(p.Coin(), 5); }},
      {R"({"_coin":5,"coin":999,"COIN":"x"})", [](const Profile& p) { EXPECT_EQ(p.Coin(), 5); }},
      {R"({"_coin":1})",
       [](const Profile& p) {
         // Members absent from the document keep the values of a new profile.
         EXPECT_TRUE(p.SFX());
         EXPECT_TRUE(p.Music());
         EXPECT_EQ(p.OfficeUpgradeBought().size(), 28u);
       }},
      {R"({"IsMovingTask":true})", [](const Profile& p) { EXPECT_TRUE(p.IsMovingTask); }},
      {R"({"_employees":[{"MoraleState":3,"_moralLevel":3,"Type":5}]})",
       [](const Profile& p) {
         // _moralLevel is stored state and is taken over; MoraleState and Type are read-only keys,
         // so their values 3 and 5 change nothing.
         const Employee& e = *p.Employees()[0];
         EXPECT_EQ(e.MoralLevel(), 3);
         EXPECT_EQ(e.MoraleState(), EmployeeMoraleState::Motivated);
         EXPECT_EQ(e.Type(), EmployeeType::D1);
       }},
      {R"({"_coin":-2147483648,"_officeFloor":2147483647})",
       [](const Profile& p) {
         // Both ends of the 32-bit range are accepted; one step beyond either end is among the
         // refused documents below.
         EXPECT_EQ(p.Coin(), INT_MIN);
         EXPECT_EQ(p.OfficeFloor(), INT_MAX);
       }},
      // The stored length is kept: the repair that pads the flags is the storage's.
      {R"({"_officeUpgradeBought":[true,false,true,false,true]})",
       [](const Profile& p) { EXPECT_EQ(p.OfficeUpgradeBought(), (std::vector<bool>{true, false, true, false, true})); }},
      {R"({"_officeUpgradeBought":null,"_employees":null})",
       [](const Profile& p) {
         // For lists null means empty, and the 28 default flags go as well; for a number or a
         // time, null refuses the document.
         EXPECT_TRUE(p.OfficeUpgradeBought().empty());
         EXPECT_TRUE(p.Employees().empty());
       }},
      {R"({"_employees":[{"_level":3}],"_employees":[null,{}]})",
       [](const Profile& p) {
         // The second "_employees" replaces the first instead of adding to it: the level 3 entry
         // is gone, and null and {} each become an employee of their own with default values. The
         // assertion leaves just this lambda, but protects the two lookups after it.
         ASSERT_EQ(p.Employees().size(), 2u);
         EXPECT_EQ(p.Employees()[0]->Level(), 0);
         EXPECT_NE(p.Employees()[0], p.Employees()[1]);
       }},
      {R"({"_employees":[{"taskDoing":{"Color":42,"baseTime":1e-50,"Income":340282356779733661637539395458142568447}}]})",
       [](const Profile& p) {
         const Task& t = *p.Employees()[0]->taskDoing;
         EXPECT_EQ(t.Color, static_cast<TaskColor>(42));  // enumerations take any 32-bit value
         EXPECT_EQ(t.BaseTime, 0.0f);                      // below the smallest float: rounds to zero
         // The text is one below the halfway point between the largest float and 2^128, so it
         // rounds down to that float. 3.5e38 lies beyond the halfway point and is refused.
         EXPECT_EQ(t.Income, std::numeric_limits<float>::max());
       }},
      {"\xEF\xBB\xBF {\"_coin\" : 3 }\n", [](const Profile& p) { EXPECT_EQ(p.Coin(), 3); }},
  };
  for (const Accepted& c : cases) {
    // Names the document in the failure messages, since the checks themselves know nothing of the
    // text they came from.
    SCOPED_TRACE(c.document);
    const auto profile = Read(c.document);
    ASSERT_TRUE(profile);
    c.check(*profile);
  }
}

TEST_F(ProfileJsonReaderTest, RefusesMalformedDocumentsAndValuesOfTheWrongType) {
  const char* documents[] = {
      "",
      "null",
      "[]",
      "{",
      R"({"_coin":5)",
      R"({"_coin":1.0})",
      R"({"_coin":"5"})",
      R"({"_coin":null})",
      R"({"_coin":2147483648})",
      R"({"_coin":-2147483649})",
      R"({"_isTutorialDone":1})",
      R"({"_SFX":"true"})",
      R"({"_officeUpgradeBought":[true,null]})",
      R"({"_officeUpgradeBought":{}})",
      R"({"_employees":[5]})",
      R"({"_employees":{"_level":1}})",
      R"({"_employees":[{"_level":2.5}]})",
      R"({"_employees":[{"taskDoing":7}]})",
      R"({"_employees":[{"taskDoing":{"BaseTime":3.5e38}}]})",
      R"({"_employees":[{"taskDoing":{"Color":1.0}}]})",
      R"({"_employees":[{"taskDoing":{"Income":"20"}}]})",
      R"({"_lastTimeInGame":"yesterday"})",
      R"({"_lastTimeInGame":0})",
      R"({"_lastTimeInGame":null})",
      "{\"unknown\":\"\xFF\"}",
  };
  // The list covers truncated text, a root that is not an object, and wrong types in nested
  // objects as well as at the top. An integer member refuses 1.0 even though its value is whole,
  // and invalid UTF-8 is refused even under an unknown key.
  for (const char* document : documents) EXPECT_FALSE(Read(document)) << document;
}

TEST_F(ProfileJsonReaderTest, ReadsStoredTimesIntoTheLocalZoneOrKeepsTheirKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"2024-05-01T09:30:15.5+02:00", "2024-05-01T09:30:15.5+02:00"},
      {"2024-05-01T09:30:15+05:30", "2024-05-01T06:00:15+02:00"},
      {"2024-12-31T23:30:00-01:00", "2025-01-01T02:30:00+02:00"},
      {"2024-05-01T07:30:15Z", "2024-05-01T07:30:15Z"},
      {"2024-05-01T07:30:15.1200000Z", "2024-05-01T07:30:15.12Z"},
      {"2024-05-01T07:30:15.1234567", "2024-05-01T07:30:15.1234567"},
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
  };
  // A time with an offset moves to the clock's zone, here +02:00: 09:30:15+05:30 is 04:00:15 UTC
  // and so 06:00:15+02:00. 23:30 at -01:00 crosses into the next day and year. Times with Z or
  // without a zone keep their kind, and trailing zeros of the fraction are dropped when written.
  for (const auto& [stored, expected] : cases) {
    const auto profile = Read(std::string(R"({"_lastTimeInGame":")") + stored + "\"}");
    ASSERT_TRUE(profile) << stored;
    EXPECT_EQ(profile->LastTimeInGame().ToText(), expected);
  }
  // The date needs a time joined by "T", at most seven fraction digits, a real month and a
  // two-digit offset hour; an empty string is not taken as a default time.
  for (const char* stored : {"2024-05-01", "2024-05-01T07:30:15.12345678", "2024-13-01T00:00:00", "",
                             "2024-05-01T07:30:15+2:00", "2024-05-01 07:30:15"})
    EXPECT_FALSE(Read(std::string(R"({"_lastTimeInGame":")") + stored + "\"}")) << stored;
}

// Signed overflow would be undefined behaviour (and an abort under UBSan).
TEST_F(ProfileJsonReaderTest, AStoredCounterAtTheLimitKeepsCounting) {
  const auto profile = Read(R"({"_totalTaskDone":2147483647,"_employees":[{"_totalTaskDone":2147483647,
                              "_taskDoneForDance":2147483647}]})");
  ASSERT_TRUE(profile);
  // Each counter is already at INT_MAX, so one more step must wrap to INT_MIN; the loaded value is
  // accepted as it stands and the counting methods have to cope with it.
  profile->AddTotalTask();
  Employee& employee = *profile->Employees()[0];
  employee.AddTotalTask();
  employee.AddTaskDone();
  EXPECT_EQ(profile->TotalTaskDone(), INT_MIN);
  EXPECT_EQ(employee.TotalTaskDone(), INT_MIN);
  EXPECT_EQ(employee.TaskDoneForDance(), INT_MIN);
}

}  // namespace
