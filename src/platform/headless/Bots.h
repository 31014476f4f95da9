#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/headless/Player.h"

namespace platform::headless {

// The bots deskwork-sim --bot NAME knows, by name: nothing for a name it
// does not know. A new bot is one more entry in Bots.cpp.
std::unique_ptr<Player> MakeBot(std::string_view name);
// "greedy, casual": for messages.
std::string BotNames();

}  // namespace platform::headless
