#pragma once
// The one place that picks the GL headers: OpenGL ES 3.0, which is also what
// WebGL2 offers and what a desktop GL 3.3 core context accepts.
#include <GLES3/gl3.h>

#include <cstddef>

namespace render {

// GL names a place in the bound buffer by an offset dressed as a pointer.
inline const void* BufferOffset(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr): the offset is no address
}

}  // namespace render
