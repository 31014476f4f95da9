#include "platform/common/CommandLine.h"

#include <algorithm>

namespace platform {

std::optional<std::vector<CommandLine::Item>> CommandLine::Read(std::span<const char* const> arguments,
                                                                std::span<const Option> options, std::string& error) {
  std::vector<Item> items;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      items.push_back({{}, std::string(argument)});
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
    const std::string_view name = argument.substr(0, equals);
    const auto known = std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == name; });
    if (known == options.end()) {
      error = "unknown option \"" + std::string(name) + "\"";
      return std::nullopt;
    }
    if (!known->takesValue) {
      if (equals != std::string_view::npos) {
        error = std::string(name) + " takes no value";
        return std::nullopt;
      }
      items.push_back({known->name, {}});
    } else if (equals != std::string_view::npos) {
      items.push_back({known->name, std::string(argument.substr(equals + 1))});
    } else if (i + 1 < arguments.size()) {
      items.push_back({known->name, arguments[++i]});
    } else {
      error = std::string(name) + " needs a value";
      return std::nullopt;
    }
  }
  return items;
}

}  // namespace platform
