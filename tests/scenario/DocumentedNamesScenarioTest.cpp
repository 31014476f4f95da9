// Every object name that docs/names.md lists is one the office builds.
// Scripts, the bots, the browser test and players' own tools aim at these
// names, so the list is a public interface: a name renamed in the code, or
// misspelt in the list, fails here. A name holds when the scene has such an
// object, shown or hidden, in one of the states that build objects of their
// own: a first launch with its tutorial, and an office with an attribution
// client, cards on its board and a coin burst in the air.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "scenario/OfficeRun.h"

using namespace scenario;

namespace {

// Words in backticks that name no object: the preference keys of two settings.
const std::set<std::string> kNotObjects = {"Vibration", "ReduceMotion"};

// The tutorial's steps, which the list names on their own in one sentence
// ("The steps, in order: `Welcome` (...), `Task` (...), ..."), for the
// cards' names `Tutorial<Step>Panel` and the rest; a step whose words in
// brackets say "no hand" has no `Tutorial<Step>Hand`.
struct TutorialSteps {
  std::vector<std::string> steps;
  std::set<std::string> withoutHand;

  bool Has(const std::string& word) const { return std::find(steps.begin(), steps.end(), word) != steps.end(); }
};

TutorialSteps ReadTutorialSteps(const std::string& text) {
  const std::string opening = "The steps, in order:";
  const auto start = text.find(opening);
  EXPECT_NE(start, std::string::npos) << "docs/names.md no longer says \"" << opening << "\"";
  if (start == std::string::npos) return {};
  const std::string sentence = text.substr(start, text.find('.', start) - start);
  static const std::regex step("`([A-Za-z]+)`( \\(([^)]*)\\))?");
  TutorialSteps read;
  for (auto match = std::sregex_iterator(sentence.begin(), sentence.end(), step); match != std::sregex_iterator();
       ++match) {
    read.steps.push_back((*match)[1]);
    if ((*match)[3].str().ends_with("no hand")) read.withoutHand.insert("Tutorial" + (*match)[1].str() + "Hand");
  }
  return read;
}

std::string ReadNamesList() {
  std::ifstream file(std::string(DESKWORK_SOURCE_DIR) + "/docs/names.md");
  EXPECT_TRUE(file) << "docs/names.md cannot be read";
  return {std::istreambuf_iterator<char>(file), {}};
}

// The words in backticks that read as object names, such as `Desk<n>Lock`.
std::vector<std::string> BacktickedNames(const std::string& text) {
  static const std::regex backticked("`([A-Z][A-Za-z0-9<>]*)`");
  std::vector<std::string> names;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), backticked); match != std::sregex_iterator();
       ++match)
    names.push_back((*match)[1]);
  return names;
}

// "`InfoTimeNow0` to `InfoTimeNow6`": the names between the two, both included.
std::vector<std::string> Ranges(const std::string& text) {
  static const std::regex range("`([A-Za-z<>]*?)(\\d+)([A-Za-z<>]*)` to `([A-Za-z<>]*?)(\\d+)([A-Za-z<>]*)`");
  std::vector<std::string> names;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), range); match != std::sregex_iterator(); ++match) {
    const std::smatch& m = *match;
    EXPECT_TRUE(m[1] == m[4] && m[3] == m[6]) << "a range of two different names: " << m[0];
    for (int i = std::stoi(m[2]); i <= std::stoi(m[5]); ++i)
      names.push_back(m[1].str() + std::to_string(i) + m[3].str());
  }
  return names;
}

// A listed name and the scene's names it stands for: "Desk<n>Lock" is one
// name for each desk the list names ("Desk0" to "Desk8"). A placeholder the
// list gives no names for ("BuyItem3Model<j>": a spot's upgrades, as many
// as it has) asks for at least one.
struct Expected {
  std::string listed;
  std::string name;  // a name that must exist, or
  std::regex anyOf;  // a pattern that one name at least must match
  bool exact = true;
};

// Expands the placeholders of listed names: by the names the list gives
// ("Desk<n>" takes the n of "Desk0" to "Desk8"), by the tutorial's steps
// ("<Step>"), else to any number.
class Expansion {
 public:
  Expansion(const std::vector<std::string>& listed, TutorialSteps steps) : _steps(std::move(steps)) {
    for (const std::string& name : listed)
      if (name.find('<') == std::string::npos) _concrete.insert(name);
  }

  void Expand(const std::string& listed, const std::string& name, std::vector<Expected>& out) const {
    const auto open = name.find('<');
    if (open == std::string::npos) {
      if (!_steps.withoutHand.contains(name)) out.push_back({listed, name, std::regex(), true});
      return;
    }
    const auto close = name.find('>', open);
    const std::string prefix = name.substr(0, open);
    const std::string rest = name.substr(close + 1);
    if (name.compare(open, close - open + 1, "<Step>") == 0) {
      for (const std::string& step : _steps.steps) Expand(listed, prefix + step + rest, out);
      return;
    }
    bool listedAny = false;
    for (int i = 0; i < 100; ++i)
      if (_concrete.contains(prefix + std::to_string(i))) {
        Expand(listed, prefix + std::to_string(i) + rest, out);
        listedAny = true;
      }
    if (listedAny) return;
    const std::string pattern = std::regex_replace(prefix + "[0-9]+" + rest, std::regex("<[a-z]>"), "[0-9]+");
    out.push_back({listed, pattern, std::regex(pattern), false});
  }

 private:
  TutorialSteps _steps;
  std::set<std::string> _concrete;
};

std::vector<Expected> ExpectedNames(const std::string& text) {
  const TutorialSteps steps = ReadTutorialSteps(text);
  EXPECT_FALSE(steps.steps.empty()) << "docs/names.md names no tutorial steps";
  std::vector<std::string> listed = BacktickedNames(text);
  const std::vector<std::string> ranges = Ranges(text);
  listed.insert(listed.end(), ranges.begin(), ranges.end());
  std::erase_if(listed, [&steps](const std::string& name) { return kNotObjects.contains(name) || steps.Has(name); });
  const Expansion expansion(listed, steps);
  std::vector<Expected> expected;
  for (const std::string& name : std::set<std::string>(listed.begin(), listed.end()))
    expansion.Expand(name, name, expected);
  return expected;
}

void AddNames(const engine::Scene& scene, std::set<std::string>& names) {
  for (const engine::SceneObject* object : scene.Objects()) names.insert(object->Name());
}

// The names the office builds, over the states that build objects of their own.
std::set<std::string> SceneNames() {
  std::set<std::string> names;
  RunOptions options;
  options.atEnd = [&names](engine::Scene& scene) { AddNames(scene, names); };

  options.seconds = 1.0;
  Play(StoreFile::FirstLaunch(), OfficeScript(), options);

  // The board is dealt within the first second; the W key's burst waits at
  // least half a second before its coins fly.
  options.seconds = 2.0;
  options.attributionToken = "";
  Play(StoreFile(StoredProfile{}), OfficeScript().At(1.5, "key W"), options);
  return names;
}

TEST(DocumentedNames, EveryListedNameIsAnObjectOfTheOffice) {
  const std::vector<Expected> expected = ExpectedNames(ReadNamesList());
  ASSERT_GT(expected.size(), 300u) << "docs/names.md lists no names this test can read";
  const std::set<std::string> names = SceneNames();
  for (const Expected& e : expected) {
    if (e.exact) {
      EXPECT_TRUE(names.contains(e.name))
          << "docs/names.md lists `" << e.listed << "`, but the office has no " << e.name;
    } else {
      EXPECT_TRUE(
          std::any_of(names.begin(), names.end(), [&e](const std::string& n) { return std::regex_match(n, e.anyOf); }))
          << "docs/names.md lists `" << e.listed << "`, but no object of the office is named like it";
    }
  }
}

}  // namespace
