#include "core/audio/music.hpp"
#include "core/audio/sound.hpp"
#include "core/audio/sound_design/game_sounds.hpp"

#include "core/keep_across_scenes.hpp"
#include "core/saved_state.hpp"
#include "platform/audio/recording_device.hpp"
#include "platform/audio/wav_file.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vt {
namespace {

using Lines = std::vector<std::string>;

// The clips as synthesised, from the WAVs the build's generator wrote (game_sounds_test holds
// them equal to a fresh synthesis), so no test process synthesises them again.
const audio::ClipLibrary& Clips() {
  static const audio::ClipLibrary library = audio::ClipLibrary::load(
      sound_design::gameSounds(), std::filesystem::path(VT_BINARY_DIR) / "generated" / "synth");
  return library;
}

// Each test gets its own empty store, device and scene pointer; only the clip library is shared
// between tests.
class SoundMusicTest : public ::testing::Test {
 protected:
  void SetUp() override { SavedState::attach(store.get()); }
  void TearDown() override {
    // The players are destroyed while the store is still attached. Detaching afterwards keeps
    // SavedState from pointing at a store that dies with the fixture.
    scene.reset();
    SavedState::attach(nullptr);
  }

  /// Creates the effects player (source 0) and the music player (source 1), as the scene does.
  void launch() {
    scene = std::make_unique<Scene>();
    scene->createObject("Sound").addComponent<Sound>(SoundDef{device.createSource(), &Clips()});
    scene->createObject("Music").addComponent<Music>(MusicDef{device.createSource(), &Clips()});
  }

  std::unique_ptr<Store> store = Store::inMemory();
  audio::RecordingAudioDevice device{[] { return 0.0; }};
  // Declared last so that it is destroyed first, before the device whose sources its players use.
  std::unique_ptr<Scene> scene;
};

TEST_F(SoundMusicTest, CreationAppliesTheSavedToggles) {
  struct Case {
    const char* label;
    // -1 leaves the key out of the store, so the player's default applies; other values are
    // written as they are.
    int sound, music, superMode;
    Lines effectsCalls;
    Lines musicCalls;
  };
  const Case cases[] = {
      {"defaults", -1, -1, -1, {}, {"loop on", "stop", "clip NormalBGM", "play NormalBGM"}},
      {"sound off", 0, 1, 0, {"mute on"}, {"loop on", "stop", "clip NormalBGM", "play NormalBGM"}},
      {"music off", 1, 0, 0, {}, {"loop on", "mute on", "stop", "clip NormalBGM", "play NormalBGM"}},
      {"super mode", 1, 1, 1, {}, {"loop on", "stop", "clip SuperBGM", "play SuperBGM"}},
      {"super mode only at 1", 1, 1, 2, {}, {"loop on", "stop", "clip NormalBGM", "play NormalBGM"}},
  };
  for (const Case& c : cases) {
    store->removeAll();
    if (c.sound >= 0) store->setInt("Sound", c.sound);
    if (c.music >= 0) store->setInt("Music", c.music);
    if (c.superMode >= 0) store->setInt("SuperMode", c.superMode);
    // A new device per case restarts the source numbers at 0 and leaves out the calls of earlier
    // cases.
    audio::RecordingAudioDevice fresh{[] { return 0.0; }};
    // Replacing the scene destroys the previous case's players. If they were still alive, the new
    // ones would count as later players and destroy themselves.
    scene = std::make_unique<Scene>();
    auto& sound = scene->createObject("Sound").addComponent<Sound>(SoundDef{fresh.createSource(), &Clips()});
    auto& music = scene->createObject("Music").addComponent<Music>(MusicDef{fresh.createSource(), &Clips()});

    EXPECT_EQ(fresh.callsOf(0), c.effectsCalls) << c.label;
    EXPECT_EQ(fresh.callsOf(1), c.musicCalls) << c.label;
    // A missing key (-1) must count as sound on, so only a stored 0 is expected to mute.
    EXPECT_EQ(sound.IsMuted, c.sound == 0) << c.label;
    EXPECT_EQ(music.IsMuted, c.music == 0) << c.label;
    EXPECT_EQ(music.IsSuperMode, c.superMode == 1) << c.label;
    EXPECT_TRUE(music.audioSource->isPlaying()) << c.label << ": a muted track keeps running";
    EXPECT_EQ(Sound::instance, &sound);
    EXPECT_EQ(Music::instance, &music);
    EXPECT_TRUE(IsKeptAcrossScenes(sound.gameObject()));
    EXPECT_TRUE(IsKeptAcrossScenes(music.gameObject()));
  }
}

TEST_F(SoundMusicTest, EveryCuePlaysItsClipOnceOnTheEffectsSource) {
  launch();
  struct Cue {
    void (Sound::*play)();
    const char* clip;
  };
  const Cue cues[] = {
      {&Sound::PlayHitSound, "Hit"},
      {&Sound::PlaySuperHitSound, "SuperHit"},
      {&Sound::PlaySuperHitPersonSound, "SuperHitPerson"},
      {&Sound::PlayPassSound, "pass"},
      {&Sound::PlayFailSound, "fail"},
      {&Sound::PlayButtonSound, "Button"},
      {&Sound::PlayGetcoinSound, "Getcoin"},
      {&Sound::PlayGetCardSound, "Getcard"},
      {&Sound::PlaySkinUnlockSound, "Skinunlock"},
      {&Sound::PlaySkinUpgradeSound, "Skinupgrade"},
  };
  for (const Cue& cue : cues) {
    // With the log emptied before each cue, comparing the whole log also catches a second call or
    // one on the music source.
    device.clear();
    (Sound::instance->*cue.play)();
    EXPECT_EQ(device.lines(), Lines{std::string("0 oneshot ") + cue.clip});
  }
}

TEST_F(SoundMusicTest, TwoCuesOfOneFrameAreBothPlayed) {
  launch();
  device.clear();
  // A counted ball that passes the level.
  Sound::instance->PlayHitSound();
  Sound::instance->PlayPassSound();
  // The frame shows that nothing replaces, repeats or drops a cue once the scene updates.
  scene->runFrame(1.0 / 60);
  EXPECT_EQ(device.lines(), (Lines{"0 oneshot Hit", "0 oneshot pass"}));
}

TEST_F(SoundMusicTest, ALaterPlayerDestroysItselfAndTouchesNothing) {
  launch();
  Sound* firstSound = Sound::instance;
  Music* firstMusic = Music::instance;
  device.clear();
  // A second player that read these zeros would log "mute on", so the empty log below shows that
  // it stopped before applying them.
  store->setInt("Sound", 0);
  store->setInt("Music", 0);
  scene->createObject("Sound2").addComponent<Sound>(SoundDef{device.createSource(), &Clips()});
  scene->createObject("Music2").addComponent<Music>(MusicDef{device.createSource(), &Clips()});
  // The surplus objects are looked up only after a frame has run, when their destruction must have
  // taken effect.
  scene->runFrame(1.0 / 60);
  EXPECT_EQ(Sound::instance, firstSound);
  EXPECT_EQ(Music::instance, firstMusic);
  EXPECT_EQ(scene->find("Sound2"), nullptr);
  EXPECT_EQ(scene->find("Music2"), nullptr);
  EXPECT_TRUE(device.lines().empty());
}

TEST_F(SoundMusicTest, MutingKeepsTheTrackRunningAndUnmutingResumesIt) {
  launch();
  device.clear();
  Music::instance->Mute();
  Sound::instance->Mute();
  EXPECT_TRUE(Music::instance->audioSource->isPlaying());
  EXPECT_TRUE(Music::instance->IsMuted);
  // A cue is still sent to a muted source: the player does not filter it, and silence is left to
  // the source's mute flag.
  Sound::instance->PlayButtonSound();
  Music::instance->UnMute();
  Sound::instance->UnMute();
  EXPECT_FALSE(Music::instance->IsMuted);
  // No "stop" or "play" appears between the two music mutes, so the track goes on from where it
  // has got to rather than from its start.
  EXPECT_EQ(device.lines(), (Lines{"1 mute on", "0 mute on", "0 oneshot Button", "1 mute off", "0 mute off"}));
}

TEST_F(SoundMusicTest, ResettingTheMusicRestartsWithTheChosenTrack) {
  launch();
  device.clear();
  // Setting the flag alone changes nothing audible; ReSetBGM reads it and picks the clip.
  Music::instance->IsSuperMode = true;
  Music::instance->ReSetBGM();
  Music::instance->IsSuperMode = false;
  Music::instance->ReSetBGM();
  EXPECT_EQ(device.callsOf(1),
            (Lines{"stop", "clip SuperBGM", "play SuperBGM", "stop", "clip NormalBGM", "play NormalBGM"}));
  // Looping is set once at creation. The log above has no second "loop on", so the setting has to
  // survive the clip changes.
  EXPECT_TRUE(Music::instance->audioSource->loop());
}

// The page fetches the music after the first frame: the player starts without its tracks, says
// nothing is wrong, and starts the chosen one once it is read.
TEST_F(SoundMusicTest, AnAwaitedTrackStartsWhenItArrives) {
  struct Case {
    const char* label;
    int superMode;
    const char* arriving;
    Lines afterArrival;
  };
  const Case cases[] = {
      {"the chosen track arrives", 0, "NormalBGM", {"stop", "clip NormalBGM", "play NormalBGM"}},
      {"the other track arrives", 1, "NormalBGM", {}},
      {"the super track arrives", 1, "SuperBGM", {"stop", "clip SuperBGM", "play SuperBGM"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testkit::TempDir dir;
    audio::ClipCatalogue catalogue;
    catalogue.names = {"NormalBGM", "SuperBGM"};
    catalogue.late = catalogue.names;
    log::Capture log;
    audio::ClipLibrary library = audio::ClipLibrary::load(catalogue, dir.path());
    store->setInt("SuperMode", c.superMode);
    audio::RecordingAudioDevice fresh{[] { return 0.0; }};
    scene = std::make_unique<Scene>();
    auto& music = scene->createObject("Music").addComponent<Music>(MusicDef{fresh.createSource(), &library});
    EXPECT_FALSE(log.contains("no track named"));
    EXPECT_FALSE(music.audioSource->isPlaying());

    fresh.clear();
    audio::Clip track{.name = c.arriving, .sampleRate = 44100, .channels = 1, .samples = {}};
    track.samples.assign(4410, 1000);
    ASSERT_TRUE(audio::writeWav(dir.path() / (std::string(c.arriving) + ".wav"), track));
    ASSERT_EQ(library.collectArrived(), 1u);
    music.TracksArrived();
    EXPECT_EQ(fresh.callsOf(0), c.afterArrival);
    EXPECT_EQ(music.audioSource->isPlaying(), !c.afterArrival.empty());
    scene.reset();
  }
}

// Both components are added without a definition, so they have neither source nor clips, and every
// call must cope with that.
TEST_F(SoundMusicTest, PlayersWithoutClipsOrSourcesStaySilentWithoutFailing) {
  scene = std::make_unique<Scene>();
  auto& sound = scene->createObject("Sound").addComponent<Sound>();
  auto& music = scene->createObject("Music").addComponent<Music>();
  EXPECT_NO_THROW(sound.PlayHitSound());
  EXPECT_NO_THROW(music.ReSetBGM());
  EXPECT_NO_THROW(music.Mute());
}

}  // namespace
}  // namespace vt
