#pragma once

namespace engine {

// The shapes a model is built from. Each one fills the unit cube centred on
// its origin (a plane is the unit square in x/z facing +y), so a part's
// scale is its size in the object's units.
enum class Primitive { Box, RoundedBox, Cylinder, Sphere, Capsule, Plane };

inline constexpr int kPrimitiveCount = 6;

}  // namespace engine
