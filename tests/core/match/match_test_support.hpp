#pragma once
// The match fixture: the real scene from assets/scene.toml, headless, with a fixed seed, a
// recording analytics service, the HUD and result screen without their widgets, and recording
// doubles of the managers still to come.
#include "app/match_managers.hpp"
#include "core/audio/sound_design/game_sounds.hpp"
#include "core/match/dot_manager.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/input_touch.hpp"
#include "core/match/match_world.hpp"
#include "core/match/recover.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/audio/clip_library.hpp"
#include "platform/audio/recording_device.hpp"
#include "platform/services/recording_analytics.hpp"
#include "platform/store/store.hpp"
#include "platform/text/localization.hpp"
#include "screens/game_over_ui.hpp"
#include "screens/game_ui.hpp"
#include "screens/screen_hookup.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "testkit/later_managers.hpp"

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vt::test {

class MatchTest : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 20240611;

  MatchTest() {
    log::setStdoutEnabled(false);
    text::registerLocalization(&strings());
    rebuild();
  }

  /// Replaces the world by a fresh one with the same seed (one world lives at a time).
  void rebuild(std::uint64_t seed = kSeed) {
    world.reset();
    MatchWorldDef def;
    def.assetDir = VT_ASSET_DIR;
    def.seed = seed;
    def.managers = app::MatchManagers();
    def.analytics = &analytics;
    def.audioDevice = &audio;
    def.clips = &clips();
    HookUpScreens();
    world = std::make_unique<MatchWorld>(def);
    hud = &scene().createObject("GameUI").addComponent<GameUI>();
    result = &scene().createObject("GameOverUI").addComponent<GameOverUI>();
  }
  ~MatchTest() override {
    world.reset();
    text::registerLocalization(nullptr);
  }

  GameManager& gm() { return world->game(); }
  Scene& scene() { return world->scene(); }

  /// Starts `level` as the start button does and waits until shots are open.
  void startLive(int level) {
    world->StartLevel(level);
    world->RunSeconds(0.15);
  }

  /// Taps the shooting spot and runs the frame that reads it.
  void shoot() {
    world->TapToShoot();
    world->RunFrames(1);
  }

  /// Stops the ring and turns it to `degrees` (world z), as a frozen field for shot tests.
  void placeRing(float degrees) {
    gm().sequence.kill();
    gm().container->setEulerAngles({0.f, 0.f, degrees});
  }

  /// Defenders whose circle reaches the shooting lane x = 0.
  std::size_t defendersOnLane() {
    std::size_t n = 0;
    for (GameObject* d : tagged("Defender")) n += std::abs(d->position().x) < 1.0f ? 1 : 0;
    return n;
  }

  /// Runs frames until `done` holds (at most `frames`); false when it never did.
  template <typename Done>
  bool runUntil(Done done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      world->RunFrames(1);
    }
    return done();
  }

  /// Active objects tagged `tag`.
  std::vector<GameObject*> tagged(const std::string& tag) { return scene().findWithTag(tag); }

  /// Every entry of the log that contains `fragment`.
  std::size_t logged(const std::string& fragment) const { return capture.count(fragment); }

  /// The game's texts, read once for the whole test run (the HUD writes its labels).
  static text::Localization& strings() {
    static text::Localization table(std::filesystem::path(VT_ASSET_DIR) / "tables" / "strings.tsv");
    return table;
  }

  /// The game's clips, made once for the whole test run.
  static const audio::ClipLibrary& clips() {
    static const audio::ClipLibrary library =
        audio::ClipLibrary::load(sound_design::gameSounds(), sound_design::builtSoundDirectory());
    return library;
  }

  /// The effect cues played so far ("Hit", "pass", ...), in order.
  std::vector<std::string> cues() const {
    std::vector<std::string> out;
    for (const std::string& call : audio.callsOf(0)) {
      if (call.rfind("oneshot ", 0) == 0) out.push_back(call.substr(8));
    }
    return out;
  }

  log::Capture capture;
  audio::RecordingAudioDevice audio;
  services::RecordingAnalytics analytics;
  LaterManagers hooks;
  GameUI* hud = nullptr;
  GameOverUI* result = nullptr;
  std::unique_ptr<MatchWorld> world;
};

}  // namespace vt::test
