#include "platform/web/WebHooks.h"

#include <string>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "platform/common/ObjectLocator.h"

namespace platform {
namespace {

struct Attached {
  engine::Application* application = nullptr;
  const WebCanvas* canvas = nullptr;
  WebLoop* loop = nullptr;
};

Attached& Game() {
  static Attached attached;
  return attached;
}

// The text handed back to the page; it copies it at once.
const char* Answer(std::string text) {
  // Static, so the pointer stays valid after the return, until the next Answer replaces the text.
  static std::string answer;
  answer = std::move(text);
  return answer.c_str();
}

}  // namespace

void AttachWebHooks(engine::Application& application, const WebCanvas& canvas, WebLoop& loop) {
  Game() = {&application, &canvas, &loop};
}

}  // namespace platform

using platform::Answer;
using platform::Game;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* deskwork_locate(const char* name) {
  if (!Game().application || !name) return Answer("null");
  const platform::ObjectLocator locator(Game().application->GetScene());
  std::string error;
  const std::optional<glm::vec2> point = locator.Locate(name, error);
  if (!point) return Answer("null");
  // Scene pixels from the bottom left to CSS pixels from the top left.
  const glm::vec2 css = Game().canvas->CssSize();
  const glm::vec2 pixels(Game().canvas->PixelSize());
  const nlohmann::ordered_json answer = {{"x", point->x * css.x / pixels.x},
                                         {"y", (pixels.y - point->y) * css.y / pixels.y}};
  return Answer(answer.dump());
}

EMSCRIPTEN_KEEPALIVE const char* deskwork_shown_ui() {
  nlohmann::ordered_json names = nlohmann::ordered_json::array();
  if (Game().application) {
    const platform::ObjectLocator locator(Game().application->GetScene());
    for (const platform::ObjectLocator::Shown& shown : locator.ShownObjects()) names.push_back(shown.object->Name());
  }
  return Answer(names.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

EMSCRIPTEN_KEEPALIVE const char* deskwork_save_document() {
  return Answer(Game().application ? Game().application->SaveDocument() : std::string("{}"));
}

EMSCRIPTEN_KEEPALIVE void deskwork_page_hide() {
  if (Game().loop) Game().loop->Hide();
}

}  // extern "C"
