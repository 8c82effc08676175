#include "core/match/match_hooks.hpp"

namespace vt {

MatchHooks& matchHooks() {
  static MatchHooks hooks;
  return hooks;
}

}  // namespace vt
