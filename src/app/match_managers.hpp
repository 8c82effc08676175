#pragma once
// The match world's managers in the launch order: the match's own rows with the managers above the
// match (analytics, the skins) at their places among them.
#include "core/match/match_managers.hpp"

namespace vt::app {

MatchManagerTable MatchManagers();

}  // namespace vt::app
