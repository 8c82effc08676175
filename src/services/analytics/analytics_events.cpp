/*
 * Makes analytics events from the table of kinds: MakeEvent builds the name and parameter by the
 * kind's rules, and the named functions merely pick the kind and pass their number on.
 */
#include "services/analytics/analytics_events.hpp"

#include <array>

namespace vt::analytics {
namespace {

// Filled by hand, so a new kind must be listed here too for AllEventKinds to return it.
constexpr std::array kAll{kLevelStart, kLevelPass, kLevelFail, kAds,    kMode,
                          kOpenBox,    kUsecoins,  kDay,       kUplock, kUpgrade};

}  // namespace

std::span<const EventKind> AllEventKinds() { return kAll; }

Event MakeEvent(const EventKind& kind, int number) {
  Event e;
  e.name = std::string(kind.stem);
  // The name must be complete before the switch, since EventName copies it. For number 3, kAds
  // gives "Ads3" with "Ads3", kUplock gives "Uplock" with "3", and kLevelStart gives "start3" with
  // "levelstart".
  if (kind.numberInName) e.name += std::to_string(number);
  switch (kind.param) {
    case ParamFrom::Fixed:
      e.param = std::string(kind.fixedParam);
      break;
    case ParamFrom::EventName:
      e.param = e.name;
      break;
    case ParamFrom::Number:
      e.param = std::to_string(number);
      break;
  }
  return e;
}

Event LevelStart(int level) { return MakeEvent(kLevelStart, level); }
Event LevelPass(int level) { return MakeEvent(kLevelPass, level); }
Event LevelFail(int level) { return MakeEvent(kLevelFail, level); }
Event Ads(int placement) { return MakeEvent(kAds, placement); }
Event Mode(int mode) { return MakeEvent(kMode, mode); }
Event OpenBox() { return MakeEvent(kOpenBox); }
Event Usecoins() { return MakeEvent(kUsecoins); }
Event Day(int day) { return MakeEvent(kDay, day); }
Event Uplock(int skinIndex) { return MakeEvent(kUplock, skinIndex); }
Event Upgrade(int skinIndex) { return MakeEvent(kUpgrade, skinIndex); }

}  // namespace vt::analytics
