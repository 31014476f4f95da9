#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace MiniModule::TaskTimeCalculator {

// An argument outside the range a rule accepts: names the parameter and
// carries the value that was given. what() is the message alone.
class ArgumentOutOfRangeException : public std::out_of_range {
 public:
  ArgumentOutOfRangeException(std::string paramName, std::int32_t actualValue, const std::string& message)
      : std::out_of_range(message), _paramName(std::move(paramName)), _actualValue(actualValue) {}

  const std::string& ParamName() const { return _paramName; }
  std::int32_t ActualValue() const { return _actualValue; }

 private:
  std::string _paramName;
  std::int32_t _actualValue;
};

}  // namespace MiniModule::TaskTimeCalculator
