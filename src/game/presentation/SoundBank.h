#pragma once
#include <memory>

namespace engine {
class AudioClip;
}
class SoundManager;

// Every sound of the game, synthesised by the game itself: short, soft
// effects (tones with gentle attacks and no noise) and a calm music loop of
// a few seconds that repeats without a seam. Nothing is loaded or
// downloaded. The clips are made at start-up and rendered the first time
// each plays (Synthesizer::Finish).
class SoundBank {
 public:
  static SoundBank Synthesize();

  // Hands the effect clips to the sound component, as the scene's data.
  void AssignTo(SoundManager& soundManager) const;

  std::shared_ptr<const engine::AudioClip> AssignTask;       // a rising two-note chime
  std::shared_ptr<const engine::AudioClip> FinishTask;       // a bright arpeggio
  std::shared_ptr<const engine::AudioClip> UpgradeEmployee;  // a quick bell run upwards
  std::shared_ptr<const engine::AudioClip> UpgradeOffice;    // a warm chord with sparkles
  std::shared_ptr<const engine::AudioClip> Coin;             // the two-tone coin
  std::shared_ptr<const engine::AudioClip> Click;            // a soft tick
  std::shared_ptr<const engine::AudioClip> Error;            // two low falling notes
  std::shared_ptr<const engine::AudioClip> Dance;            // a bouncy riff
  std::shared_ptr<const engine::AudioClip> Music;            // the looping background
};
