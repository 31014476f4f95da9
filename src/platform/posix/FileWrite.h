#pragma once
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace platform {

// Writes all of `data` at `offset` through `write` (pwrite without its file:
// data, size, offset -> bytes written or -1 with errno), going on after
// short writes and interruptions. Gives 0, or the errno of the failure; a
// write that makes no progress at all fails with EIO rather than looping.
template <typename Write>
int WriteFully(Write&& write, std::string_view data, off_t offset) {
  while (!data.empty()) {
    const ssize_t written = write(data.data(), data.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    data.remove_prefix(static_cast<std::size_t>(written));
    offset += written;
  }
  return 0;
}

// Writes the whole text at the start of the open file `fd`; 0 or the errno.
inline int WriteAtStart(int fd, std::string_view text) {
  return WriteFully([fd](const char* data, std::size_t size, off_t offset) { return ::pwrite(fd, data, size, offset); },
                    text, 0);
}

}  // namespace platform
