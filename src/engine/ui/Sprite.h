#pragma once

namespace engine::ui {

// The shapes an Image can show. Every sprite is drawn procedurally by the
// renderer, filling the image's rectangle (icons keep their aspect ratio and
// sit centred in it); the image's colour tints it.
enum class Sprite {
  None,       // a plain rectangle
  Panel,      // rounded rectangle; Image::CornerRadius gives the rounding
  Circle,     // filled disc
  Ring,       // circle outline, a fifth of the radius wide (radial progress)
  Bar,        // capsule: a rectangle with fully rounded ends (progress bars)
  Coin,       // gold coin with a rim
  Lock,       // padlock
  Hand,       // pointing hand (tutorial); the fingertip at the top-left corner
  Gear,       // cog wheel (settings)
  Close,      // a cross
  Star,       // five-pointed star
  ArrowUp,    // upward arrow (upgrades)
  Speaker,    // loudspeaker (sound toggle)
  Music,      // musical note (music toggle)
  Vibrate,    // a phone between two pairs of buzz lines (vibration toggle)
  FaceHappy,  // morale faces, best to worst
  FaceSmile,
  FaceNeutral,
  FaceTired,
  FaceAngry,
};

}  // namespace engine::ui
