#pragma once
// Screens may see the match below them.
#include "core/match/climbs.hpp"
