#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "engine/DateTime.h"
#include "engine/LocalClock.h"

// A golden save document from tests/data/saves, without the newline that
// ends the file.
inline std::string ReadSave(const std::string& name) {
  std::ifstream file(std::string(DESKWORK_TEST_DATA_DIR) + "/saves/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  std::string document = text.str();
  if (!document.empty() && document.back() == '\n') document.pop_back();
  return document;
}

// The clock of the golden documents: a device two hours east of UTC.
inline engine::ManualClock GoldenClock() {
  return engine::ManualClock(*engine::DateTime::FromParts(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Local), 120);
}
