// A match file that reaches up into the screens: the layer check must name it.
#include "core/match/climbs.hpp"
#include "platform/base/log.hpp"
#include "screens/game_ui.hpp"
