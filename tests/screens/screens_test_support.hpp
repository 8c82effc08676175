#pragma once
// The screens fixture: the real match world from assets/scene.toml and the real screens over it,
// headless, with a fixed seed and a recording audio device; frames can be drawn into a software
// surface for pixel probes and screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/match_managers.hpp"
#include "core/audio/sound_design/game_sounds.hpp"
#include "core/look/match_drawing.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/input_touch.hpp"
#include "core/match/match_world.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/audio/clip_library.hpp"
#include "platform/audio/recording_device.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/config_reader.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/render/model_library.hpp"
#include "platform/services/local_date.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"
#include "screens/game_over_ui.hpp"
#include "app/game_screens.hpp"
#include "screens/game_ui.hpp"
#include "screens/main_ui.hpp"
#include "screens/screen_hookup.hpp"

namespace vt::test {

/// How a test's run starts.
struct ScreensLaunch {
  /// The device's language.
  std::string deviceLanguage = "English";
  /// Writes the save of an earlier session before the launch.
  std::function<void(Store&)> seed{};
  /// Whether the daily reward panel may open at launch; most tests play on a day already collected.
  bool dailyRewardDue = false;
};

class ScreensTest : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 424242;
  static constexpr glm::ivec2 kScreen{540, 960};

  explicit ScreensTest(const ScreensLaunch& launch = ScreensLaunch()) {
    log::setStdoutEnabled(false);
    if (!launch.dailyRewardDue) {
      // Collected today already, so the panel stays closed.
      const services::CalendarDate today = services::currentLocalDate().today();
      store->setInt("FirstOpen", 1);
      store->setString("daily_reward_time", std::to_string(today.month) + "_" + std::to_string(today.day));
      store->setString("daily_reward_day", "1");
    }
    if (launch.seed) launch.seed(*store);
    HookUpScreens();
    MatchWorldDef def;
    def.assetDir = VT_ASSET_DIR;
    def.seed = kSeed;
    def.windowSize = kScreen;
    def.store = store.get();
    def.managers = app::MatchManagers();
    def.audioDevice = &audio;
    def.clips = &clips();
    world = std::make_unique<MatchWorld>(def);
    screens = std::make_unique<GameScreens>(
        world->scene(), GameScreensDef{.assetDir = VT_ASSET_DIR,
                                       .screenSize = kScreen,
                                       .runLanguage = "",
                                       .deviceLanguage = [language = launch.deviceLanguage] { return language; },
                                       .ads = nullptr,
                                       .notifications = nullptr});
    frames(1);  // the screens start
  }
  ~ScreensTest() override {
    view.reset();
    screens.reset();
    world.reset();
  }

  GameManager& gm() { return world->game(); }
  bool gateClosed() { return world->touch().BLOCK_INPUT; }
  int levelPlayed() const { return store->getInt("LEVEL_PLAYED", -1); }

  /// Runs frames, moving the drawn effects on as the window would.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world->RunFrames(1);
      if (view) view->advance();
    }
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  /// Presses a button by name, as `click NAME` does, and runs the frame after it.
  bool click(const std::string& name) {
    const bool pressed = screens->click(name);
    frames(1);
    return pressed;
  }

  /// Effect cues played so far, by clip name.
  std::vector<std::string> cues() const {
    std::vector<std::string> out;
    for (const std::string& call : audio.callsOf(0)) {
      if (call.rfind("oneshot ", 0) == 0) out.push_back(call.substr(8));
    }
    return out;
  }
  std::size_t buttonSounds() const {
    std::size_t n = 0;
    for (const auto& cue : cues()) n += cue == "Button";
    return n;
  }

  /// Seconds the result screen holds the field in view before its card shows (the scene's).
  static float resultHold(bool pass) {
    const ConfigReader result =
        ConfigReader::load(std::filesystem::path(VT_ASSET_DIR) / "scene.toml").section("ui").section("result");
    return result.getFloat(pass ? "goal_hold_seconds" : "hit_hold_seconds");
  }

  /// Ends the live match the way the match does: every queued ball scores, or the first hits;
  /// then waits out the hold, so the result's buttons can be pressed.
  void passLevel() {
    while (!gm().BallsList.empty() && !gm().isGameOver) {
      DotManager* ball = gm().BallsList.front().get();
      gm().ShootDot(*ball);
      gm().OnDespawnedDotOnTarget(*ball);
    }
    frames(1);
    seconds(resultHold(true));
  }
  void failLevel() {
    gm().GameOver();
    frames(1);
    seconds(resultHold(false));
  }

  /// Draws the current frame into the software target.
  OffscreenTarget& draw() {
    if (!view) {
      models = std::make_unique<render::ModelLibrary>(std::filesystem::path(VT_ASSET_DIR) / "models");
      look::MatchDrawingDef drawing;
      drawing.goalMouthName = world->config().mouthName;
      GameViewDef def;
      def.pass = look::matchDrawing(std::move(drawing));
      view = std::make_unique<GameView>(world->scene(), *models, &screens->canvas(), std::move(def));
      target = std::make_unique<OffscreenTarget>(kScreen);
    }
    view->draw(target->renderer(), target->size());
    return *target;
  }
  /// Draws and saves the frame as build/<dir>/screenshots/<name>.png; returns the path.
  std::filesystem::path screenshot(const std::string& name) {
    const auto file = std::filesystem::path(VT_BINARY_DIR) / "screenshots" / (name + ".png");
    EXPECT_TRUE(draw().savePng(file)) << file;
    return file;
  }

  static const audio::ClipLibrary& clips() {
    static const audio::ClipLibrary library =
        audio::ClipLibrary::load(sound_design::gameSounds(), sound_design::builtSoundDirectory());
    return library;
  }

  std::unique_ptr<Store> store = Store::inMemory();
  audio::RecordingAudioDevice audio;
  std::unique_ptr<MatchWorld> world;
  std::unique_ptr<GameScreens> screens;
  std::unique_ptr<render::ModelLibrary> models;
  std::unique_ptr<GameView> view;
  std::unique_ptr<OffscreenTarget> target;
};

}  // namespace vt::test
