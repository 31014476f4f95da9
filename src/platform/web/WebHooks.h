#pragma once
#include "engine/Application.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebLoop.h"

namespace platform {

// What the page's script may ask the running game, through functions the
// program exports (the page wraps them as window.deskwork; see site/):
//   deskwork_locate(name)     {"x":..,"y":..} in CSS pixels from the
//                             canvas's top left, or null when not shown
//   deskwork_shown_ui()       the names of the shown objects, as a JSON array
//   deskwork_save_document()  the live save document
//   deskwork_page_hide()      the page is going away (pagehide)
// Exported functions cannot be handed state, so the one running game is
// attached here once, by main.
void AttachWebHooks(engine::Application& application, const WebCanvas& canvas, WebLoop& loop);

}  // namespace platform
