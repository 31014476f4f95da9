#include "game/storage/ProfileJsonReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <functional>
#include <iterator>
#include <type_traits>

#include "game/storage/ProfileJsonWriter.h"
#include "game/storage/SaveMemberTable.h"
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

// Gives every member of the tables a value unlike its default, cycling
// through values at the edges of their encodings.
class Filler {
 public:
  template <typename Record, typename Member, std::size_t Count>
  void Fill(Record& record, const SaveMember<Member> (&members)[Count]) {
    for (std::size_t i = 0; i < Count; ++i)
      if (IsFirstRowOfItsMember(members, i)) std::visit([&](auto field) { Set(record.*field); }, members[i].member);
  }

 private:
  // A read-only key repeats a member that an earlier row already names.
  template <typename Member, std::size_t Count>
  static bool IsFirstRowOfItsMember(const SaveMember<Member> (&members)[Count], std::size_t row) {
    for (std::size_t i = 0; i < row; ++i)
      if (members[i].member == members[row].member) return false;
    return true;
  }

  void Set(std::int32_t& value) { value = Next(std::array{INT_MIN, INT_MAX, -3, 250, 9, 1}); }
  void Set(float& value) { value = Next(std::array{0.1f, 1e-8f, 3.4e38f, -0.0f, 123.456f, -2.5f, 1e7f}); }
  void Set(bool& value) { value = !value; }
  template <typename Enumeration>
  requires std::is_enum_v<Enumeration>
  void Set(Enumeration& value) { value = static_cast<Enumeration>(Next(std::array{4, 2, 5})); }
  void Set(engine::DateTime& value) {
    value = *engine::DateTime::FromParts(2024, 5, 1, 9, 30, 15, 5'000'001, engine::DateTimeKind::Local, 120);
  }
  void Set(std::vector<bool>& value) { value = {true, false, false, true, true}; }
  void Set(std::shared_ptr<Task>& value) {
    value = std::make_shared<Task>(0, 0.0f, TaskColor::Green, 0.0f, 0.0f);
    Fill(*value, SaveMemberTable::task);
  }
  // A working employee beside one as a fresh profile has it.
  void Set(std::vector<std::shared_ptr<Employee>>& value) {
    auto worker = std::make_shared<Employee>();
    Fill(*worker, SaveMemberTable::employee);
    value = {worker, std::make_shared<Employee>()};
  }

  template <typename T, std::size_t Count>
  T Next(const std::array<T, Count>& values) {
    return values[_count++ % Count];
  }
  std::size_t _count = 0;
};

Profile Blank(const Profile&) { return Profile(); }
Employee Blank(const Employee&) { return Employee(); }
Task Blank(const Task&) { return Task(0, 0.0f, TaskColor::Green, 0.0f, 0.0f); }

template <typename Record, typename Member, std::size_t Count>
void ExpectLoaded(const Record& loaded, const Record& written, const SaveMember<Member> (&members)[Count]);

// Bit for bit: -0.0 must come back negative.
void ExpectSame(float loaded, float written) {
  EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded), std::bit_cast<std::uint32_t>(written));
}
template <typename T>
void ExpectSame(const T& loaded, const T& written) {
  EXPECT_EQ(loaded, written);
}
void ExpectSame(const std::shared_ptr<Task>& loaded, const std::shared_ptr<Task>& written) {
  ASSERT_EQ(!loaded, !written);
  if (!loaded) return;
  EXPECT_NE(loaded, written);  // a new object, not the one written
  ExpectLoaded(*loaded, *written, SaveMemberTable::task);
}
void ExpectSame(const std::vector<std::shared_ptr<Employee>>& loaded,
                const std::vector<std::shared_ptr<Employee>>& written) {
  ASSERT_EQ(loaded.size(), written.size());
  for (std::size_t i = 0; i < loaded.size(); ++i) ExpectLoaded(*loaded[i], *written[i], SaveMemberTable::employee);
}

// A member that some row reads back has its written value; any other keeps
// the default of a record built without the document.
template <typename Record, typename Member, std::size_t Count>
void ExpectLoaded(const Record& loaded, const Record& written, const SaveMember<Member> (&members)[Count]) {
  const Record blank = Blank(written);
  for (const SaveMember<Member>& row : members) {
    SCOPED_TRACE(row.key);
    const bool readBack = std::any_of(std::begin(members), std::end(members), [&](const SaveMember<Member>& other) {
      return other.member == row.member && other.readBack == ReadBack::Yes;
    });
    std::visit([&](auto field) { ExpectSame(loaded.*field, readBack ? written.*field : blank.*field); }, row.member);
  }
}

TEST_F(ProfileJsonReaderTest, EveryMemberTheTableReadsBackRoundTripsAndTheOthersKeepTheirDefaults) {
  Profile profile;
  Filler().Fill(profile, SaveMemberTable::profile);
  const auto loaded = Read(ProfileJsonWriter::Write(profile));
  ASSERT_TRUE(loaded);
  ExpectLoaded(*loaded, profile, SaveMemberTable::profile);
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
         EXPECT_TRUE(p.SFX());
         EXPECT_TRUE(p.Music());
         EXPECT_EQ(p.OfficeUpgradeBought().size(), 28u);
       }},
      {R"({"IsMovingTask":true})", [](const Profile& p) { EXPECT_TRUE(p.IsMovingTask); }},
      {R"({"_employees":[{"MoraleState":3,"_moralLevel":3,"Type":5}]})",
       [](const Profile& p) {
         const Employee& e = *p.Employees()[0];
         EXPECT_EQ(e.MoralLevel(), 3);
         EXPECT_EQ(e.MoraleState(), EmployeeMoraleState::Motivated);
         EXPECT_EQ(e.Type(), EmployeeType::D1);
       }},
      {R"({"_coin":-2147483648,"_officeFloor":2147483647})",
       [](const Profile& p) {
         EXPECT_EQ(p.Coin(), INT_MIN);
         EXPECT_EQ(p.OfficeFloor(), INT_MAX);
       }},
      // The stored length is kept: the repair that pads the flags is the storage's.
      {R"({"_officeUpgradeBought":[true,false,true,false,true]})",
       [](const Profile& p) {
         EXPECT_EQ(p.OfficeUpgradeBought(), (std::vector<bool>{true, false, true, false, true}));
       }},
      {R"({"_officeUpgradeBought":null,"_employees":null})",
       [](const Profile& p) {
         EXPECT_TRUE(p.OfficeUpgradeBought().empty());
         EXPECT_TRUE(p.Employees().empty());
       }},
      {R"({"_employees":[{"_level":3}],"_employees":[null,{}]})",
       [](const Profile& p) {
         ASSERT_EQ(p.Employees().size(), 2u);
         EXPECT_EQ(p.Employees()[0]->Level(), 0);
         EXPECT_NE(p.Employees()[0], p.Employees()[1]);
       }},
      {R"({"_employees":[{"taskDoing":{"Color":42,"baseTime":1e-50,"Income":340282356779733661637539395458142568447}}]})",
       [](const Profile& p) {
         const Task& t = *p.Employees()[0]->taskDoing;
         EXPECT_EQ(t.Color, static_cast<TaskColor>(42));  // enumerations take any 32-bit value
         EXPECT_EQ(t.BaseTime, 0.0f);                     // below the smallest float: rounds to zero
         EXPECT_EQ(t.Income, std::numeric_limits<float>::max());
       }},
      {"\xEF\xBB\xBF {\"_coin\" : 3 }\n", [](const Profile& p) { EXPECT_EQ(p.Coin(), 3); }},
  };
  for (const Accepted& c : cases) {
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
