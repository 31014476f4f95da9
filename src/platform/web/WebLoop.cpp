#include "platform/web/WebLoop.h"

#include <algorithm>

#include <emscripten/emscripten.h>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "platform/common/ObjectLocator.h"

namespace {

// workMs: what the frame took, from its input to its last draw call.
// clang-format off
EM_JS(void, deskwork_frame_drawn, (double workMs, int interactive), {
  if (Module.onFrame) Module.onFrame(workMs, interactive !== 0);
});
// clang-format on

}  // namespace

namespace platform {

WebLoop::WebLoop(engine::Application& application, WebCanvas& canvas, render::Renderer& renderer, WebInput& input,
                 const engine::LocalClock& clock, engine::Log& log)
    : _application(&application), _canvas(&canvas), _renderer(&renderer), _input(&input), _log(&log), _away(clock) {
  ApplySizes();
}

void WebLoop::ApplySizes() {
  _input->SetSizes(_canvas->CssSize(), _canvas->PixelSize());
  _application->GetScene().SetScreenSize(glm::vec2(_canvas->PixelSize()));
}

void WebLoop::Start() {
  emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebLoop::OnVisibility);
  // Without this the first step would be counted from 0 and not from the start of the loop.
  _lastMs = emscripten_get_now();
  // 0 frames a second: the browser's own pace (requestAnimationFrame).
  emscripten_set_main_loop_arg(&WebLoop::FrameThunk, this, 0, EM_FALSE);
}

void WebLoop::FrameThunk(void* self) { static_cast<WebLoop*>(self)->Frame(); }

EM_BOOL WebLoop::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  auto* loop = static_cast<WebLoop*>(self);
  if (event->hidden)
    loop->Hide();
  else
    loop->Show();
  return EM_FALSE;
}

void WebLoop::Hide() {
  if (_hidden) return;
  _hidden = true;
  emscripten_pause_main_loop();
  _input->CancelAll();
  _application->Pause();
  // A hidden page may be closed without another word: save now, with the
  // time of leaving, as a quit does.
  _log->Info("deskwork: the page is out of sight; saving");
  _away.Left();
  _application->Quit();
}

void WebLoop::Show() {
  if (!_hidden) return;
  _hidden = false;
  _application->Resume();
  if (_away.CameBackAfterLongAbsence()) {
    _log->Info("deskwork: the page is back after a time away");
    _application->StartOver();
  }
  // The time away is not game time: the next frame is an ordinary one.
  _lastMs = emscripten_get_now();
  emscripten_resume_main_loop();
}

void WebLoop::Frame() {
  const double startMs = emscripten_get_now();
  const float step = std::min(static_cast<float>((startMs - _lastMs) / 1000.0), kLongestStep);
  _lastMs = startMs;
  if (_canvas->FollowPageSize()) ApplySizes();
  _input->Step();
  _application->Frame(step);
  // A frame with no draw call leaves the canvas's last picture on the page.
  if (_cadence.Due(startMs / 1000.0, _application->WantsFullFrameRate())) _renderer->Render(_application->GetScene());
  if (!_interactive) _interactive = IsInteractive();
  deskwork_frame_drawn(emscripten_get_now() - startMs, _interactive ? 1 : 0);
}

bool WebLoop::IsInteractive() const {
  const ObjectLocator locator(_application->GetScene());
  for (const ObjectLocator::Shown& shown : locator.ShownObjects()) {
    const auto* button = shown.object->GetComponent<engine::ui::Button>();
    if (button && button->Enabled() && button->Interactable()) return true;
  }
  return false;
}

}  // namespace platform
