#pragma once
#include <string>

namespace render {

// The GLSL ES 3.00 sources of the UI program (widgets, text, particles and
// blob shadows), with the shape numbers of render::Shape written in.
std::string UiVertexShader();
std::string UiFragmentShader();

}  // namespace render
