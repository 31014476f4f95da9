#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// A readable name of a type for error messages ("MiniModule::TaskTimeCalculator::X").
std::string Demangle(const char* mangled);

template <typename T>
std::string TypeName() {
  return Demangle(typeid(T).name());
}

}  // namespace engine
