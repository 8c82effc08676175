#pragma once
// A whole match world without a window: the scene built from assets/scene.toml with every
// manager the match needs, the level table and the saved state. Tests, benchmarks and the
// headless driver all start here.
#include "core/match/match_managers.hpp"
#include "core/match/match_scene.hpp"
#include "core/match/scene_config.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace vt {

class ConfigReader;
struct LevelDataText;
class LevelManager;
class Scene;
class Store;
namespace audio {
class AudioDevice;
class ClipLibrary;
}  // namespace audio
namespace services {
class AnalyticsService;
class DeviceIdentity;
}  // namespace services

struct MatchWorldDef {
  /// Folder holding scene.toml, tables/ and models/.
  std::filesystem::path assetDir;
  /// Seed of the scene's one random generator.
  std::uint64_t seed = 1;
  /// assetDir/scene.toml as the launch read it, and the level data text it names; null reads
  /// them. The level tool builds thousands of worlds a process and reads them once.
  const ConfigReader* sceneFile = nullptr;
  const LevelDataText* levelData = nullptr;
  /// Window size in pixels.
  glm::ivec2 windowSize{540, 960};
  /// The saved state; null gives the world an in-memory store of its own.
  Store* store = nullptr;
  /// The managers to make, in the launch order; empty takes DefaultMatchManagers().
  MatchManagerTable managers;
  /// Where the analytics manager sends events and finds the user id (rows above the match).
  services::AnalyticsService* analytics = nullptr;
  services::DeviceIdentity* device = nullptr;
  /// Where the effects and music players play (first source effects, second music); null
  /// leaves the world without players.
  audio::AudioDevice* audioDevice = nullptr;
  /// The clips the players find by name; must outlive the world.
  const audio::ClipLibrary* clips = nullptr;
  /// Folder of screenshots.
  std::filesystem::path dataDir;
  /// Captures the screen into a PNG for the screenshot key; empty, or false, while nothing draws.
  std::function<bool(const std::filesystem::path&)> captureScreen;
  /// No shake and no flash at a hit (the player's desktop config).
  bool reducedEffects = false;
};

class MatchWorld {
 public:
  /// One frame at the game's target rate.
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  /// Builds the world and runs its launch frame, so that every manager has started. Throws
  /// ConfigError (or std::runtime_error for a missing model) when the scene data is bad.
  explicit MatchWorld(const MatchWorldDef& def);
  ~MatchWorld();
  MatchWorld(const MatchWorld&) = delete;
  MatchWorld& operator=(const MatchWorld&) = delete;

  Scene& scene() { return *scene_; }
  GameManager& game() { return *objects_.game; }
  InputTouch& touch() { return *objects_.touch; }
  Recover& recover() { return *objects_.recover; }
  LevelManager& levels() { return *levels_; }
  Store& store() { return *store_; }
  const MatchConfig& config() const { return config_; }
  const MatchSceneObjects& objects() const { return objects_; }

  /// Starts `level` the way the start button does: stores it as the level played, builds it,
  /// allows shots and opens the touch gate.
  void StartLevel(int level);
  /// Runs `frames` frames of kFrameSeconds.
  void RunFrames(int frames = 1);
  /// Runs frames for `seconds` of real time.
  void RunSeconds(double seconds);
  /// A press at window pixels (origin top left), seen by the next frame.
  void Tap(glm::vec2 windowPixels);
  /// A press at the window's shooting spot (the middle of the lower half).
  void TapToShoot();

 private:
  std::unique_ptr<Store> ownedStore_;
  Store* store_ = nullptr;
  LevelManager* levels_ = nullptr;
  MatchConfig config_;
  std::unique_ptr<Scene> scene_;
  MatchSceneObjects objects_;
};

}  // namespace vt
