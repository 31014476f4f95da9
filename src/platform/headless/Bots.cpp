#include "platform/headless/Bots.h"

#include <array>
#include <string>

#include "platform/headless/CasualPlayer.h"
#include "platform/headless/GreedyPlayer.h"

namespace platform::headless {

namespace {

struct Bot {
  std::string_view name;
  std::unique_ptr<Player> (*make)();
};

constexpr std::array<Bot, 2> kBots{{
    {"greedy", [] { return std::unique_ptr<Player>(std::make_unique<GreedyPlayer>()); }},
    {"casual", [] { return std::unique_ptr<Player>(std::make_unique<CasualPlayer>()); }},
}};

}  // namespace

std::unique_ptr<Player> MakeBot(std::string_view name) {
  for (const Bot& bot : kBots)
    if (bot.name == name) return bot.make();
  return nullptr;
}

std::string BotNames() {
  std::string names;
  for (const Bot& bot : kBots) names += (names.empty() ? "" : ", ") + std::string(bot.name);
  return names;
}

}  // namespace platform::headless
