#pragma once
// Every analytics event the game reports: how its name and its parameter are made. The value
// sent with an event is always kEventValue.
#include <span>
#include <string>
#include <string_view>

namespace vt::analytics {

/// The value every event carries.
inline constexpr double kEventValue = 1.0;

/// Where an event's parameter comes from.
enum class ParamFrom {
  /// The kind's fixed text.
  Fixed,
  /// The event's own name.
  EventName,
  /// The number given, in decimal.
  Number,
};

/// One kind of event.
struct EventKind {
  /// The event name, or its start when `numberInName`.
  std::string_view stem;
  /// The name is the stem followed by the number given, in decimal.
  bool numberInName = false;
  /// Where the parameter comes from.
  ParamFrom param = ParamFrom::Fixed;
  /// The parameter when `param` is Fixed.
  std::string_view fixedParam;
  /// When the game reports it, in one line.
  std::string_view meaning;
};

inline constexpr EventKind kLevelStart{"start", true, ParamFrom::Fixed, "levelstart", "a level starts: start<level>"};
inline constexpr EventKind kLevelPass{"level", true, ParamFrom::Fixed, "levelpass", "a level is passed: level<level>"};
inline constexpr EventKind kLevelFail{"fail", true, ParamFrom::Fixed, "levelfail", "a level is lost: fail<level>"};
inline constexpr EventKind kAds{"Ads", true, ParamFrom::EventName, {}, "a rewarded video of placement n pays out"};
inline constexpr EventKind kMode{"Mode", true, ParamFrom::EventName, {}, "a play mode m is chosen"};
inline constexpr EventKind kOpenBox{"OpenBox", false, ParamFrom::Fixed, "OpenBox", "a box is opened"};
inline constexpr EventKind kUsecoins{"Usecoins", false, ParamFrom::Fixed, "Usecoins", "coins are spent"};
inline constexpr EventKind kDay{"Day", true, ParamFrom::EventName, {}, "the daily reward of day k is taken"};
inline constexpr EventKind kUplock{"Uplock", false, ParamFrom::Number, {}, "a skin is unlocked; param: skin index"};
inline constexpr EventKind kUpgrade{"Upgrade", false, ParamFrom::Number, {}, "a skin is upgraded; param: skin index"};

/// Every kind, in table order.
std::span<const EventKind> AllEventKinds();

/// One event as the service gets it (with kEventValue).
struct Event {
  /// The event name.
  std::string name;
  /// Its one parameter.
  std::string param;

  bool operator==(const Event&) const = default;
};

/// The event of `kind` for `number` (level, placement, mode, day or skin index); the number is
/// ignored by kinds that use none.
Event MakeEvent(const EventKind& kind, int number = 0);

/// "start" + level, "levelstart".
Event LevelStart(int level);
/// "level" + level, "levelpass".
Event LevelPass(int level);
/// "fail" + level, "levelfail".
Event LevelFail(int level);
/// "Ads" + placement, with its own name as parameter.
Event Ads(int placement);
/// "Mode" + mode, with its own name as parameter.
Event Mode(int mode);
/// "OpenBox", "OpenBox".
Event OpenBox();
/// "Usecoins", "Usecoins".
Event Usecoins();
/// "Day" + day, with its own name as parameter.
Event Day(int day);
/// "Uplock", the skin index.
Event Uplock(int skinIndex);
/// "Upgrade", the skin index.
Event Upgrade(int skinIndex);

}  // namespace vt::analytics
