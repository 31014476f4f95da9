#pragma once

namespace officescene {

// A seated employee's pose at one moment, blended from the moves of
// CharacterAnimation: the body about the hips, the head about the neck and
// each arm about its shoulder.
struct CharacterPose {
  float lift = 0.0f;     // body up, world units
  float lean = 0.0f;     // body forward, degrees
  float turn = 0.0f;     // body about the vertical, degrees
  float sway = 0.0f;     // body sideways, degrees
  float nod = 0.0f;      // head down, degrees
  float shake = 0.0f;    // head sideways, degrees
  float armLeft = 0.0f;  // forward swing from hanging down, degrees
  float armRight = 0.0f;
  float spread = 0.0f;  // arms out to the sides, degrees
};

}  // namespace officescene
