// The browser build's program: the game on the page's canvas. The page
// (site/index.html) checks for WebGL2, fetches the font atlas and this program,
// and starts it; main builds the game and hands the frame loop to the
// browser, then returns while the page keeps running.
#include <memory>
#include <optional>
#include <random>

#include <emscripten/emscripten.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "game/scene/DeskworkApplication.h"
#include "platform/analytics/BuildAttributionToken.h"
#include "platform/analytics/LocalAttributionClient.h"
#include "platform/analytics/OutboxAnalyticsClient.h"
#include "platform/openal/OpenALAudioBackend.h"
#include "platform/web/BrowserClock.h"
#include "platform/web/BrowserMotion.h"
#include "platform/web/ConsoleLog.h"
#include "platform/web/LocalStoragePreferencesStore.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebAnnouncer.h"
#include "platform/web/WebHaptics.h"
#include "platform/web/WebAtlas.h"
#include "platform/web/WebHooks.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebLoop.h"
#include "platform/web/WebSaveTransfer.h"
#include "render/Renderer.h"

namespace {

// The page shows the one message a player needs when the game cannot run.
// clang-format off
EM_JS(void, deskwork_show_failure, (const char* message), {
  if (Module.onFailure) Module.onFailure(UTF8ToString(message));
});
// clang-format on

// A browser that knows WebGL2 but gives no context: the page says what to do.
// clang-format off
EM_JS(void, deskwork_show_no_webgl2, (), {
  if (Module.onNoWebGL2) Module.onNoWebGL2();
});
// clang-format on

// The canvas draws at most two device pixels to the CSS pixel, unless the
// preferences key DrawingResolution says "screen": then at the screen's own
// ratio, sharper on a three-pixel phone and dearer by more than half.
double MaxPixelRatio(const engine::PreferencesStore& store, engine::Log& log) {
  constexpr const char* kKey = "DrawingResolution";
  if (!store.HasKey(kKey)) return platform::WebCanvas::kDefaultMaxPixelRatio;
  const std::string value = store.GetString(kKey);
  if (value == "screen") return 0.0;
  log.Warning(std::string("deskwork: ") + kKey + " \"" + value +
              "\" is not \"screen\"; drawing at up to two device pixels to the CSS pixel");
  return platform::WebCanvas::kDefaultMaxPixelRatio;
}

// Everything the game runs on. The page's runtime outlives main, so this is
// made once and never destroyed.
struct WebProgram {
  engine::Log log{platform::ConsoleLogSink()};
  platform::LocalStoragePreferencesStore store{log};
  platform::BrowserClock clock;
  engine::Random random{std::random_device{}()};
  // The outbox lives in the page's memory, bounded; nothing is sent, and no
  // file code is linked for it.
  platform::OutboxAnalyticsClient analytics{nullptr, log};
  platform::LocalAttributionClient attribution{platform::BuildAttributionToken(), log};
  platform::WebHaptics haptics;
  platform::WebAnnouncer announcer;
  platform::WebSaveTransfer transfer{clock};
  std::unique_ptr<platform::WebCanvas> canvas;
  std::unique_ptr<render::Renderer> renderer;
  std::unique_ptr<engine::DeferredAudioBackend> audio;
  std::unique_ptr<DeskworkApplication> application;
  std::unique_ptr<platform::WebInput> input;
  std::unique_ptr<platform::WebLoop> loop;
};

}  // namespace

int main() {
  auto* program = new WebProgram;
  engine::Log& log = program->log;
  // The scene is built first, before the GL context is asked for: making it
  // blocks until the browser's GPU side is up, which it brings up meanwhile.
  // The sound device opens at the first touch (below); without one the
  // game plays on in silence (Open says why). A browser may hold a page's
  // sound again later: every release resumes it.
  program->audio =
      std::make_unique<engine::DeferredAudioBackend>([&log] { return platform::OpenALAudioBackend::Open(log); });
  program->application = std::make_unique<DeskworkApplication>(
      PlatformServices{&log, &program->store, &program->clock, &program->random, &program->analytics,
                       &program->attribution, &program->haptics, &program->transfer, &program->announcer},
      program->audio.get(), DeskworkApplication::Settings{.reducedMotion = platform::BrowserPrefersReducedMotion()});
  // The renderer's own preparation needs no GL either: it too is done
  // before the context is asked for, which leaves only GL calls for after.
  std::optional<render::RendererAssets> assets;
  if (auto atlas = platform::WebAtlas::Take(log)) assets = render::RendererAssets::Make(std::move(*atlas));
  program->canvas = platform::WebCanvas::Open(log, "#canvas", MaxPixelRatio(program->store, log));
  if (!program->canvas) {
    deskwork_show_no_webgl2();
    return 1;
  }
  log.Info("deskwork: " + program->canvas->Description());
  if (assets)
    program->renderer = render::Renderer::Create(
        log, std::move(*assets), nullptr, render::FramebufferCheck::Trust,
        program->canvas->ParallelShaderCompile() ? render::ShaderBuilds::Background : render::ShaderBuilds::Wait);
  if (!program->renderer) {
    deskwork_show_failure("Deskwork could not start its drawing; the browser console says why.");
    return 1;
  }
  // The sound device opens at the first touch's release, inside its handler:
  // a browser starts a page's sound only in a gesture's, and making the
  // audio context and the music that waits for it takes a good part of a
  // second, which the first frames should not wait for.
  engine::DeferredAudioBackend& audio = *program->audio;
  program->input =
      std::make_unique<platform::WebInput>(program->application->GetScene().GetInput(), "#canvas", [&audio] {
        audio.Open();
        platform::ResumeWebAudio();
      });
  program->loop = std::make_unique<platform::WebLoop>(*program->application, *program->canvas, *program->renderer,
                                                      *program->input, program->clock, log);
  program->application->Start();
  platform::AttachWebHooks(*program->application, *program->canvas, *program->loop);
  program->loop->Start();
  return 0;
}
