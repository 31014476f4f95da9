#pragma once
#include "render/GlApi.h"

namespace render {

// glTexStorage2DMultisample of OpenGL ES 3.1, which WebGL2 lacks: a platform
// whose context has it hands it over (null where it has not), and the frame
// target then keeps its samples in a texture that a shader can read.
using MultisampleStorage = void(GL_APIENTRY*)(GLenum target, GLsizei samples, GLenum internalFormat, GLsizei width,
                                              GLsizei height, GLboolean fixedSampleLocations);

// GL_TEXTURE_2D_MULTISAMPLE, which the ES 3.0 headers do not name.
inline constexpr GLenum kTexture2DMultisample = 0x9100;

}  // namespace render
