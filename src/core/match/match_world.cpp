#include "core/match/match_world.hpp"

#include "core/current_scene.hpp"
#include "core/level/level_manager.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/input_touch.hpp"
#include "core/saved_state.hpp"
#include "platform/engine/config_reader.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"

#include <cmath>

namespace vt {

MatchWorld::MatchWorld(const MatchWorldDef& def) {
  if (def.store) {
    store_ = def.store;
  } else {
    ownedStore_ = Store::inMemory();
    store_ = ownedStore_.get();
  }
  SavedState::attach(store_);
  const ConfigReader sceneFile = def.sceneFile ? *def.sceneFile : ConfigReader::load(def.assetDir / "scene.toml");
  config_ = ReadMatchConfig(sceneFile);

  // A world of its own: the accessors must not hand out the managers of an earlier one.
  Singleton<GameManager>::ResetForTests();
  Singleton<LevelManager>::ResetForTests();
  scene_ = std::make_unique<Scene>(def.seed);
  CurrentScene::set(scene_.get());
  objects_ = BuildMatchScene(*scene_, config_, sceneFile, def);
  levels_ = objects_.levels;
  RunFrames(1);
}

MatchWorld::~MatchWorld() {
  // The scene goes first, while the store and the current-scene pointer are still set for
  // component destructors.
  scene_.reset();
  CurrentScene::set(nullptr);
  SavedState::attach(nullptr);
}

void MatchWorld::StartLevel(int level) {
  game().StartMatch({.level = level, .lastWasSuccess = true, .storeLevel = true, .shots = MatchStart::Shots::AtOnce, .lateTapAreas = {}});
  touch().BLOCK_INPUT = false;
}

void MatchWorld::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) scene_->runFrame(kFrameSeconds);
}

// Rounds to the nearest frame, because the quotient can land just under a whole number: 0.1 s
// gives 6 frames, 0.008 s gives none.
void MatchWorld::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::llround(seconds / kFrameSeconds))); }

void MatchWorld::Tap(glm::vec2 windowPixels) { scene_->input().pushPress(windowPixels); }

void MatchWorld::TapToShoot() {
  const glm::vec2 size = glm::vec2(scene_->input().screenSize());
  // With y growing downwards, a 540 x 960 window gives (270, 720).
  Tap({size.x * 0.5f, size.y * 0.75f});
}

}  // namespace vt
