#pragma once
// The one place that picks the GL headers: OpenGL ES 3.0, which is also what
// WebGL2 offers and what a desktop GL 3.3 core context accepts.
#include <GLES3/gl3.h>
