#pragma once
#include <string>
#include <string_view>

namespace engine {

// A readable name of a type for error messages ("MiniModule::TaskTimeCalculator::X"),
// read from the compiler's own spelling of this function's name at compile
// time ("... [with T = X; ...]" from GCC, "... [T = X]" from clang), so that
// no run-time demangler is linked for it.
template <typename T>
constexpr std::string_view TypeNameView() {
  const std::string_view function = __PRETTY_FUNCTION__;
  const std::size_t start = function.find("T = ") + 4;
  return function.substr(start, function.find_first_of(";]", start) - start);
}

template <typename T>
std::string TypeName() {
  return std::string(TypeNameView<T>());
}

}  // namespace engine
