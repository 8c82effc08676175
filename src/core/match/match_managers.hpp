#pragma once
// The rows the match world is built from: each makes one manager (or, for the field, the match's
// plain objects) from the world's def. The launch hands its table in MatchWorldDef; a world built
// without the app (tests, benchmarks, the level tool) takes the default table.
#include <span>

namespace vt {

class ConfigReader;
struct MatchConfig;
struct MatchSceneObjects;
struct MatchWorldDef;
class Scene;

/// What a row may make its manager from, and where it leaves what it made.
struct MatchLaunch {
  Scene& scene;
  const MatchWorldDef& def;
  const ConfigReader& sceneFile;
  const MatchConfig& config;
  MatchSceneObjects& made;
};

struct MatchManagerRow {
  /// The object the row creates.
  const char* object;
  /// Null: every world has it.
  bool (*wanted)(const MatchWorldDef&);
  void (*create)(MatchLaunch& launch);
};

/// A launch table: rows run in this order, which is the order of the managers' first starts.
using MatchManagerTable = std::span<const MatchManagerRow* const>;

namespace match_rows {
// The level table, with the scene's level edit applied to it.
extern const MatchManagerRow kLevelManager;
// The effects and music players; only for a world given an audio device.
extern const MatchManagerRow kSound;
extern const MatchManagerRow kMusic;
// Camera, goal and mouth, ring, keeper mark, holders, pools, physics layers and templates.
extern const MatchManagerRow kField;
extern const MatchManagerRow kRecover;
extern const MatchManagerRow kInputTouch;
// The skin catalogue, checked, and the character models it names.
extern const MatchManagerRow kSkinData;
extern const MatchManagerRow kGameManager;
extern const MatchManagerRow kMatchJuice;
}  // namespace match_rows

/// The match's own managers in the launch order, without the ones above the match.
MatchManagerTable DefaultMatchManagers();

}  // namespace vt
