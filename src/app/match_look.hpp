#pragma once
// How the match is drawn: which model is the ball, and the look of each of its effects by the
// name of the effect's object.
#include "platform/render/scene_pass.hpp"

namespace vt {
struct MatchConfig;
}

namespace vt::app {

/// The scene pass settings for the match scene built from `config`.
render::ScenePassDef matchLook(const MatchConfig& config);

}  // namespace vt::app
