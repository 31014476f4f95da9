/*
 * Turns a compiler's type name into readable text where the C++ ABI header exists, and otherwise
 * returns it unchanged.
 */
#include "engine/TypeName.h"

#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define DESKWORK_HAS_CXXABI 1
#endif

namespace engine {

std::string Demangle(const char* mangled) {
#ifdef DESKWORK_HAS_CXXABI
  int status = 0;
  // __cxa_demangle allocates the result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  if (status == 0 && readable) return readable.get();
#endif
  return mangled;
}

}  // namespace engine
