#include "platform/posix/ProcessMemory.h"

#include <unistd.h>

#include <fstream>

namespace platform {

std::optional<long> ResidentKilobytes() {
  // statm: total size, then the resident pages.
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  if (!(statm >> size >> resident)) return std::nullopt;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace platform
