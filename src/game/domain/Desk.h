#pragma once

// A desk record of the desk list service. Nothing writes its flags.
class Desk {
 public:
  bool HasEmployee() const { return _hasEmployee; }
  bool IsOpened() const { return _isOpened; }

 private:
  bool _hasEmployee = false;
  bool _isOpened = false;
};
