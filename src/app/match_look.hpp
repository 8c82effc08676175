#pragma once
// How the match is drawn: the pitch, goals and balls named by the scene's configuration, the
// centre circle where the ring turns, and the look of each effect by the name of its object.
#include "platform/render/scene_pass.hpp"

namespace vt {
class GameManager;
struct MatchConfig;
}

namespace vt::app {

/// The scene pass settings for the match scene built from `config` and played by `game`, which
/// must outlive the pass.
render::ScenePassDef matchLook(const MatchConfig& config, const GameManager& game);

}  // namespace vt::app
