#include "game/presentation/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Scene.h"
#include "engine/SilentGameAnalyticsClient.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/domain/Profile.h"
#include "game/presentation/MusicLoop.h"
#include "game/presentation/SoundBank.h"
#include "game/storage/ProfileJsonReader.h"
#include "game/storage/ProfileJsonWriter.h"
#include "game/storage/ProfileStorage.h"

namespace {

// Writes down every voice it plays, by clip name, and what is done to it.
class RecordingBackend : public engine::AudioBackend {
 public:
  // A voice as it stands now, not as it started: SetVolume overwrites the volume. Only Stop clears
  // playing, since no time passes here, so an effect counts as playing however short its clip is.
  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    bool playing;
  };

  // A stopped voice stays in the map, where tests can still look it up. An id that was never
  // handed out makes at() throw.
  void Stop(engine::VoiceId voice) override {
    voices.at(voice).playing = false;
    events.push_back("stop " + voices.at(voice).clip);
  }
  void SetVolume(engine::VoiceId voice, float volume) override {
    voices.at(voice).volume = volume;
    // The cast drops the fraction, which keeps the event texts short: 1.0 is written as "1", and
    // 0.4 would be written as "0". The tests here expect just 0 and 1.
    events.push_back("volume " + voices.at(voice).clip + " " + std::to_string(static_cast<int>(volume)));
  }
  bool IsPlaying(engine::VoiceId voice) const override { return voices.at(voice).playing; }

  // The voices of one clip, in the order they started.
  std::vector<Voice> Of(const std::string& clip) const {
    // The result holds copies, so it doesn't follow later changes; a test has to call Of again
    // after each action. Ids grow with every start and the map is sorted by id, which gives the
    // order.
    std::vector<Voice> found;
    for (const auto& [id, voice] : voices)
      if (voice.clip == clip) found.push_back(voice);
    return found;
  }

  std::map<engine::VoiceId, Voice> voices;
  std::vector<std::string> events;

 protected:
  engine::AudioBufferId CreateBuffer(const engine::AudioClip& clip) override {
    names.push_back(clip.Name());
    // The id is the count after adding, so ids begin at 1 and PlayBuffer takes one off to find the
    // name: the first clip gets id 1 and sits at names[0].
    return names.size();
  }
  void DeleteBuffer(engine::AudioBufferId) override {}
  engine::VoiceId PlayBuffer(engine::AudioBufferId buffer, float volume, bool loop) override {
    // No voice is ever erased, so the size plus one can't repeat an id. Playing a clip twice
    // therefore gives two voices, which is how the tests tell overlapping from restarting.
    const engine::VoiceId id = voices.size() + 1;
    const std::string& clip = names.at(buffer - 1);
    voices[id] = {clip, volume, loop, true};
    events.push_back("play " + clip + " " + std::to_string(static_cast<int>(volume)));
    return id;
  }

 private:
  std::vector<std::string> names;
};

// Shared by all scenes in these tests, because the table tests build a new SoundScene for each
// case and would otherwise synthesize every clip again.
const SoundBank& Bank() {
  static const SoundBank bank = SoundBank::Synthesize();
  return bank;
}

// The sound component as the scene has it: an effects channel, a music
// channel that starts its loop by itself, and the two on-indicators of the
// settings panel, over the real profile storage and the given store.
struct SoundScene {
  // Keeps a reference to the store, so the store must outlive the scene. The sources, clips and
  // indicators are all set here, before Start runs the first frame.
  explicit SoundScene(engine::MemoryPreferencesStore& store) : preferences(store) {
    scene.SetAudioBackend(&backend);
    engine::SceneObject& object = scene.CreateObject("SoundManager");
    sound = &object.AddComponent<SoundManager>();
    sound->_sfxSource = &scene.CreateObject("Sfx", &object).AddComponent<engine::AudioSource>();
    engine::SceneObject& music = scene.CreateObject("Music", &object);
    sound->_musicSource = &music.AddComponent<engine::AudioSource>();
    music.AddComponent<MusicLoop>()._clip = Bank().Music;
    Bank().AssignTo(*sound);
    sound->_soundToggle = &scene.CreateObject("SoundOn");
    sound->_musicToggle = &scene.CreateObject("MusicOn");
  }

  // Stores a profile with these settings, as an earlier run would have.
  void Store(bool sfx, bool music) {
    Profile profile;
    // The game stores a profile only once the tutorial is done, so a stored one has to look that
    // way.
    profile.FinishTutorial();
    profile.EnableSFX(sfx);
    profile.EnableMusic(music);
    preferences.SetString("Profile", ProfileJsonWriter::Write(profile));
  }

  // Builds the container and runs the first frame.
  void Start() {
    // The container gets the fixture's own objects by reference and makes only the profile storage
    // itself. SoundManager is registered under its class and its interface, so both names lead to
    // the component in the scene. Build comes before the tick, so the container is ready when the
    // first frame runs.
    container.RegisterInstance<engine::Log>(log);
    container.RegisterInstance<engine::PreferencesStore>(preferences);
    container.RegisterInstance<engine::LocalClock>(clock);
    container.RegisterInstance<engine::GameAnalyticsClient>(analytics);
    container.Register<ProfileStorage, IProfileStorage>();
    container.RegisterInstance<SoundManager, SoundManagerController>(*sound);
    container.Build();
    scene.Tick(1.0f / 60.0f);
  }

  Profile& GetProfile() { return container.Resolve<IProfileStorage>().GetProfile(); }
  bool StoredSfx() { return ProfileJsonReader::Read(preferences.GetString("Profile"), clock)->SFX(); }

  // The order of these members matters. They are destroyed from the last to the first, so the
  // container and the scene go before the backend, the clock and the log they refer to.
  engine::CapturedLog log;
  engine::MemoryPreferencesStore& preferences;
  engine::ManualClock clock{engine::DateTime()};
  engine::SilentGameAnalyticsClient analytics;
  RecordingBackend backend;
  engine::Scene scene{log};
  engine::Container container;
  SoundManager* sound = nullptr;
};

class SoundManagerTest : public ::testing::Test {
 protected:
  // Must stay above game, which holds a reference to it.
  engine::MemoryPreferencesStore preferences;
  SoundScene game{preferences};
  SoundManager* sound = game.sound;
  RecordingBackend& backend = game.backend;
};

TEST(SoundManagerSettingsTest, TheStoredSettingsAreAppliedAtStartUp) {
  struct Case {
    bool fresh, sfx, music;
  };
  for (const Case c :
       {Case{true, true, true}, Case{false, false, true}, Case{false, true, false}, Case{false, false, false}}) {
    SCOPED_TRACE(std::to_string(c.sfx) + std::to_string(c.music));
    engine::MemoryPreferencesStore store;
    SoundScene fixture(store);
    if (!c.fresh) fixture.Store(c.sfx, c.music);
    fixture.Start();
    EXPECT_EQ(fixture.sound->_sfxSource->Volume(), c.sfx ? 1.0f : 0.0f);
    EXPECT_EQ(fixture.sound->_soundToggle->ActiveSelf(), c.sfx);
    EXPECT_EQ(fixture.sound->_musicSource->Volume(), c.music ? 1.0f : 0.0f);
    EXPECT_EQ(fixture.sound->_musicToggle->ActiveSelf(), c.music);
    // The music runs in a loop either way, silently when it is off.
    const auto music = fixture.backend.Of("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(music[0].loop);
    EXPECT_TRUE(music[0].playing);
    EXPECT_EQ(music[0].volume, c.music ? 1.0f : 0.0f);
  }
}

TEST(SoundManagerSettingsTest, EveryEffectPlaysOnceOnTheEffectsChannelAndIsSilentWhileEffectsAreOff) {
  using Play = void (SoundManagerController::*)();
  const std::pair<Play, const char*> effects[] = {{&SoundManagerController::AssignTaskSound, "assign"},
                                                  {&SoundManagerController::FinishTaskSound, "finish"},
                                                  {&SoundManagerController::UpgradeEmployeeSound, "upgrade employee"},
                                                  {&SoundManagerController::UpgradeOfficeSound, "upgrade office"},
                                                  {&SoundManagerController::CoinSound, "coin"},
                                                  {&SoundManagerController::ClickSound, "click"},
                                                  {&SoundManagerController::ErrorSound, "error"},
                                                  {&SoundManagerController::DanceSound, "dance"}};
  for (const bool sfx : {true, false}) {
    SCOPED_TRACE(sfx);
    engine::MemoryPreferencesStore store;
    SoundScene fixture(store);
    fixture.Store(sfx, true);
    fixture.Start();
    SoundManagerController& controller = fixture.container.Resolve<SoundManagerController>();
    EXPECT_EQ(&controller, static_cast<SoundManagerController*>(&fixture.container.Resolve<SoundManager>()));
    for (const auto& [play, clip] : effects) {
      SCOPED_TRACE(clip);
      (controller.*play)();
      (controller.*play)();  // overlapping, not restarted
      const auto voices = fixture.backend.Of(clip);
      ASSERT_EQ(voices.size(), 2u);
      for (const auto& voice : voices) {
        EXPECT_TRUE(voice.playing);
        EXPECT_FALSE(voice.loop);
        EXPECT_EQ(voice.volume, sfx ? 1.0f : 0.0f);
      }
    }
  }
}

TEST_F(SoundManagerTest, StopSfxCutsEveryEffectButNotTheMusic) {
  game.Start();
  sound->AssignTaskSound();
  sound->CoinSound();
  sound->DanceSound();
  sound->StopSFX();
  for (const char* clip : {"assign", "coin", "dance"}) EXPECT_FALSE(backend.Of(clip).at(0).playing) << clip;
  EXPECT_TRUE(backend.Of("music").at(0).playing);
}

TEST_F(SoundManagerTest, TheEffectsToggleClicksFirstThenSwitchesOffAndSaves) {
  game.Start();
  // Drops what the first frame recorded, so the list below holds the toggle's own events and their
  // exact order.
  backend.events.clear();
  sound->SoundToggle();
  // The click starts at full volume and is silenced with the channel.
  EXPECT_EQ(backend.events, (std::vector<std::string>{"play click 1", "volume click 0", "volume music 1"}));
  EXPECT_FALSE(game.GetProfile().SFX());
  EXPECT_FALSE(sound->_soundToggle->ActiveSelf());
  EXPECT_EQ(sound->_sfxSource->Volume(), 0.0f);
  // A fresh profile is stored only after the tutorial, so nothing yet...
  EXPECT_FALSE(preferences.HasKey("Profile"));

  // ...and once it is done, the setting is saved with the profile.
  game.GetProfile().FinishTutorial();
  // The toggle above left effects off, so this one switches them on and the next one off again.
  // Seeing both values in the store rules out a default that merely happens to match.
  sound->SoundToggle();
  EXPECT_TRUE(game.GetProfile().SFX());
  EXPECT_TRUE(sound->_soundToggle->ActiveSelf());
  EXPECT_EQ(sound->_sfxSource->Volume(), 1.0f);
  EXPECT_TRUE(game.StoredSfx());
  sound->SoundToggle();
  EXPECT_FALSE(game.StoredSfx());
}

TEST_F(SoundManagerTest, MusicSwitchedOffRunsOnSilentlyAndResumesWhereItIs) {
  game.Start();
  sound->MusicToggle();
  EXPECT_FALSE(game.GetProfile().Music());
  EXPECT_FALSE(sound->_musicToggle->ActiveSelf());
  // The music toggle clicks too, on the effects channel, which stays on.
  EXPECT_EQ(backend.Of("click").size(), 1u);
  auto music = backend.Of("music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_TRUE(music[0].playing);
  EXPECT_EQ(music[0].volume, 0.0f);

  sound->MusicToggle();
  music = backend.Of("music");
  ASSERT_EQ(music.size(), 1u);  // the same voice, not a new start
  EXPECT_EQ(music[0].volume, 1.0f);
  EXPECT_TRUE(sound->_musicToggle->ActiveSelf());
}

TEST_F(SoundManagerTest, MusicSwitchedOffDuringTheTutorialIsOnAgainAtTheNextLaunch) {
  game.Start();
  sound->MusicToggle();
  EXPECT_EQ(sound->_musicSource->Volume(), 0.0f);
  EXPECT_FALSE(preferences.HasKey("Profile"));

  // A second scene over the same store stands for the next launch. The two share nothing else that
  // holds settings, so the music can only be off here if the first one had saved it.
  SoundScene nextLaunch(preferences);
  nextLaunch.Start();
  EXPECT_TRUE(nextLaunch.GetProfile().Music());
  EXPECT_EQ(nextLaunch.sound->_musicSource->Volume(), 1.0f);
}

}  // namespace
