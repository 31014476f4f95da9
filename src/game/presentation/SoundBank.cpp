#include "game/presentation/SoundBank.h"

#include "engine/audio/AudioClip.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/Synthesizer.h"

namespace {

// Peaks well below full scale: effects overlap freely on one channel, and
// the music sits under them.
constexpr float kEffectPeak = 0.5f;
constexpr float kClickPeak = 0.3f;
constexpr float kMusicPeak = 0.28f;

// Timbres.
SynthNote Bell(float start, int midi, float length, float level = 1.0f) {
  // The sixth value scales with the length, 0.0875 for a note of 0.25 seconds, so short and long
  // bells keep the same proportions there.
  return {start, length, SynthNote::Midi(midi), level, 0.003f, length * 0.35f, 0.08f, 3.5f, 1.0f, 0.0f};
}
SynthNote Piano(float start, int midi, float length, float level = 1.0f) {
  return {start, length, SynthNote::Midi(midi), level, 0.004f, length * 0.4f, 0.1f, 1.0f, 1.4f, 0.0f};
}
SynthNote Pluck(float start, int midi, float length, float level = 1.0f) {
  return {start, length, SynthNote::Midi(midi), level, 0.003f, length * 0.3f, 0.05f, 1.0f, 0.9f, 0.0f};
}
SynthNote Pad(float start, int midi, float length, float level = 1.0f) {
  // Unlike in the three helpers above, no value besides the length itself depends on the length.
  return {start, length, SynthNote::Midi(midi), level, 0.6f, 0.0f, 0.9f, 1.0f, 0.0f, 0.0f};
}

std::shared_ptr<const engine::AudioClip> MakeClick() {
  Synthesizer synth;
  // The two notes start together, the second an octave lower (700 against 1400) and at half the
  // level.
  synth.Add({0.0f, 0.05f, 1400.0f, 1.0f, 0.001f, 0.012f, 0.02f, 2.0f, 1.0f, 0.0f});
  synth.Add({0.0f, 0.04f, 700.0f, 0.5f, 0.001f, 0.015f, 0.02f, 1.0f, 0.0f, 0.0f});
  return synth.Finish("click", kClickPeak);
}

std::shared_ptr<const engine::AudioClip> MakeAssignTask() {
  Synthesizer synth;
  synth.Add(Bell(0.0f, 79, 0.25f));         // G5
  synth.Add(Bell(0.07f, 84, 0.35f, 0.9f));  // C6
  return synth.Finish("assign", kEffectPeak);
}

std::shared_ptr<const engine::AudioClip> MakeFinishTask() {
  Synthesizer synth;
  const int notes[] = {72, 76, 79};  // C5 E5 G5, then C6 rings on
  for (int i = 0; i < 3; ++i) synth.Add(Piano(0.08f * static_cast<float>(i), notes[i], 0.3f, 0.8f));
  // 0.24 is three steps of 0.08, so this note continues the spacing of the loop; a change to the
  // step has to be made here too.
  synth.Add(Piano(0.24f, 84, 0.55f));
  return synth.Finish("finish", kEffectPeak);
}

std::shared_ptr<const engine::AudioClip> MakeUpgradeEmployee() {
  Synthesizer synth;
  const int notes[] = {72, 76, 79, 84, 88, 91};  // C5 up to G6
  // The last bell starts at 0.275 and lasts until 0.725, so the run stays within the 0.9 seconds
  // of the pads below.
  for (int i = 0; i < 6; ++i) synth.Add(Bell(0.055f * static_cast<float>(i), notes[i], 0.45f, 0.7f));
  synth.Add(Pad(0.0f, 60, 0.9f, 0.5f));
  synth.Add(Pad(0.0f, 67, 0.9f, 0.4f));
  return synth.Finish("upgrade employee", kEffectPeak);
}

std::shared_ptr<const engine::AudioClip> MakeUpgradeOffice() {
  Synthesizer synth;
  for (const int note : {60, 64, 67, 72}) {  // a C major chord that blooms
    // A copy of the piano timbre whose attack and fmIndex are then overridden, leaving other Piano
    // notes untouched.
    SynthNote chord = Piano(0.0f, note, 1.2f, 0.6f);
    chord.attack = 0.03f;
    chord.fmIndex = 0.6f;
    synth.Add(chord);
  }
  const int sparkles[] = {79, 84, 88, 91, 96};  // G5 up to C7
  // The bells start from 0.1 to 0.38 and the last one ends at 0.88, while the chord is still held.
  for (int i = 0; i < 5; ++i) synth.Add(Bell(0.1f + 0.07f * static_cast<float>(i), sparkles[i], 0.5f, 0.45f));
  return synth.Finish("upgrade office", kEffectPeak);
}

std::shared_ptr<const engine::AudioClip> MakeCoin() {
  Synthesizer synth;
  synth.Add({0.0f, 0.09f, SynthNote::Midi(83), 0.8f, 0.002f, 0.0f, 0.015f, 1.0f, 0.6f, 0.0f});  // B5
  // Starts 0.01 seconds before the first note's length is up, so there is no gap between the two.
  synth.Add({0.08f, 0.35f, SynthNote::Midi(88), 1.0f, 0.002f, 0.12f, 0.1f, 1.0f, 0.6f, 0.0f});  // E6
  return synth.Finish("coin", kEffectPeak);
}

std::shared_ptr<const engine::AudioClip> MakeError() {
  Synthesizer synth;
  // A soft reed: more colour than the other effects, still without an edge.
  synth.Add({0.0f, 0.16f, SynthNote::Midi(57), 1.0f, 0.01f, 0.2f, 0.04f, 1.0f, 2.2f, 0.0f});  // A3
  synth.Add({0.15f, 0.3f, SynthNote::Midi(53), 1.0f, 0.01f, 0.2f, 0.12f, 1.0f, 2.2f, 0.0f});  // F3
  return synth.Finish("error", kEffectPeak * 0.9f);
}

std::shared_ptr<const engine::AudioClip> MakeDance() {
  Synthesizer synth;
  constexpr float kEighth = 0.25f;  // 120 beats a minute
  const int tune[] = {72, 76, 79, 76, 81, 79, 76, 79};
  // Eight notes of one eighth fill 0 to 2.0 seconds, which is where the closing piano note comes
  // in.
  for (int i = 0; i < 8; ++i) synth.Add(Pluck(kEighth * static_cast<float>(i), tune[i], 0.22f, 0.7f));
  synth.Add(Piano(2.0f, 84, 0.6f, 0.8f));
  const int bass[] = {48, 43, 45, 43, 48};  // C3 G2 A2 G2 C3, one a beat
  // Two eighths make a beat, so the notes fall at 0, 0.5, 1.0, 1.5 and 2.0; the last lands
  // together with the closing piano note.
  for (int i = 0; i < 5; ++i) synth.Add(Pluck(2.0f * kEighth * static_cast<float>(i), bass[i], 0.4f, 0.9f));
  return synth.Finish("dance", kEffectPeak);
}

// Four bars at 100 beats a minute: Cmaj7, Am7, Fmaj7, G with an added ninth;
// soft pads, a plucked bass on beats one and three, and a slow pentatonic tune.
std::shared_ptr<const engine::AudioClip> MakeMusic() {
  constexpr float kBeat = 0.6f;
  constexpr float kBar = 4.0f * kBeat;
  // Four bars of 2.4 seconds give a loop of 9.6. The last chord starts at 7.2 and lasts 3.2, so it
  // runs 0.8 past the end.
  Synthesizer synth(4.0f * kBar);
  // The pads leave out each chord's root, which the bass supplies: E, G and B here over the C in
  // roots make Cmaj7. The two tables must change together.
  const int pads[4][3] = {{64, 67, 71}, {60, 64, 67}, {57, 60, 64}, {59, 62, 69}};
  const int roots[4] = {48, 45, 41, 43};
  for (int bar = 0; bar < 4; ++bar) {
    const float start = kBar * static_cast<float>(bar);
    // Each chord rings into the next; the last one folds onto the first.
    for (const int note : pads[bar]) synth.Add(Pad(start, note, kBar + 0.8f, 0.45f));
    for (int beat = 0; beat < 4; beat += 2)
      synth.Add(Pluck(start + kBeat * static_cast<float>(beat), roots[bar], 1.1f, 0.8f));
  }
  struct TuneNote {
    float beat;
    int midi;
    float beats;
  };
  // Beats count from the start of the loop, and each note begins where the one before ends. The
  // last ends at 15.5 + 0.5 = 16, exactly four bars.
  const TuneNote tune[] = {{0.0f, 76, 1.5f},  {1.5f, 74, 0.5f},  {2.0f, 72, 1.0f},  {3.0f, 67, 1.0f},
                           {4.0f, 69, 1.0f},  {5.0f, 72, 1.0f},  {6.0f, 76, 2.0f},  {8.0f, 81, 1.0f},
                           {9.0f, 79, 0.5f},  {9.5f, 76, 0.5f},  {10.0f, 72, 2.0f}, {12.0f, 74, 1.0f},
                           {13.0f, 76, 1.0f}, {14.0f, 74, 1.5f}, {15.5f, 71, 0.5f}};
  for (const TuneNote& note : tune) {
    // The extra 0.4 seconds let each note ring into the next. The last starts at 9.3 and lasts
    // 0.7, so it too crosses the end of the loop.
    SynthNote piano = Piano(kBeat * note.beat, note.midi, kBeat * note.beats + 0.4f, 0.5f);
    piano.decay = 0.6f;
    piano.fmIndex = 1.1f;
    synth.Add(piano);
  }
  return synth.Finish("music", kMusicPeak);
}

}  // namespace

// No clip depends on another, so the order of these calls is free.
SoundBank SoundBank::Synthesize() {
  SoundBank bank;
  bank.AssignTask = MakeAssignTask();
  bank.FinishTask = MakeFinishTask();
  bank.UpgradeEmployee = MakeUpgradeEmployee();
  bank.UpgradeOffice = MakeUpgradeOffice();
  bank.Coin = MakeCoin();
  bank.Click = MakeClick();
  bank.Error = MakeError();
  bank.Dance = MakeDance();
  bank.Music = MakeMusic();
  return bank;
}

// Covers the eight effects; Music is not handed over here and stays available in the bank.
void SoundBank::AssignTo(SoundManager& soundManager) const {
  soundManager._assignTaskClip = AssignTask;
  soundManager._finishTaskClip = FinishTask;
  soundManager._upgradeEmployeeClip = UpgradeEmployee;
  soundManager._upgradeOfficeClip = UpgradeOffice;
  soundManager._coinClip = Coin;
  soundManager._clickClip = Click;
  soundManager._errorClip = Error;
  soundManager._danceEffect = Dance;
}
