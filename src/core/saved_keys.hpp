#pragma once
// Every key of the saved state: its type, what a read gives before the key is written, and for
// ints the values the game accepts. Game code names a key only through these constants, so each
// key is spelled once; `prefs set` checks its input against the same table.
#include "platform/store/store.hpp"

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vt::keys {

/// The highest value an int key can hold.
inline constexpr int kIntMax = std::numeric_limits<int>::max();
/// The highest value of a counter the game adds one to: the sum still fits.
inline constexpr int kCounterMax = kIntMax - 1;

/// The two kinds of value the store holds.
enum class KeyType { Int, String };

/// Keys whose highest value follows the skin catalogue.
enum class SkinBound {
  /// The max of the rule holds.
  None,
  /// A skin index: at most the catalogue's size - 1.
  LastSkin,
  /// A skin index or the catalogue's end: at most the catalogue's size.
  PastLastSkin,
};

/// What a key holds; shared by single keys and by every key of a per-item family.
struct KeyRule {
  /// Int or string.
  KeyType type = KeyType::Int;
  /// What a read gives while the key is absent; for a key read only for its presence, the value
  /// it is created with.
  int defaultInt = 0;
  /// The same for a string key.
  std::string_view defaultString;
  /// False for keys whose reads never fall back on a default (presence tests, written first).
  bool readsDefault = true;
  /// Lowest int the game accepts.
  int min = 0;
  /// Highest int the game accepts (with a catalogue of skins, see `bound`).
  int max = kIntMax;
  /// Whether the skin catalogue lowers `max`.
  SkinBound bound = SkinBound::None;
  /// What the key means, in one line.
  std::string_view meaning;

  /// The ints accepted with a catalogue of `skinCount` skins (0: not known, `max` holds); a
  /// toggle reads any other value as its default, other keys as the nearest accepted value.
  IntRange range(int skinCount = 0) const;
  /// True when `value` is one the game accepts (always false for a string key).
  bool accepts(int value, int skinCount = 0) const {
    const IntRange r = range(skinCount);
    return type == KeyType::Int && value >= r.min && value <= r.max;
  }
};

/// One key with a fixed name.
struct SavedKey : KeyRule {
  /// The key as stored.
  std::string_view name;
};

/// One key of a per-item family, its name built for that item.
struct ItemKey : KeyRule {
  /// The key as stored.
  std::string name;
};

/// The mission keys: one per slot, the prefix followed by the slot index in decimal.
struct SlotKeys : KeyRule {
  /// The part before the index.
  std::string_view prefix;
  /// The key of slot `slot`; throws std::out_of_range outside 0..kMissionSlots-1.
  ItemKey operator()(int slot) const;
};

/// The skin keys: one per skin of the catalogue, the skin ID followed by the suffix.
struct SkinKeys : KeyRule {
  /// The part after the skin ID.
  std::string_view suffix;
  /// The key of the skin `skinID`.
  ItemKey operator()(std::string_view skinID) const;
};

/// Mission slots, numbered from 0.
inline constexpr int kMissionSlots = 7;

namespace detail {

constexpr SavedKey Int(std::string_view name, int defaultInt, int min, int max, std::string_view meaning) {
  SavedKey k;
  k.name = name;
  k.defaultInt = defaultInt;
  k.min = min;
  k.max = max;
  k.meaning = meaning;
  return k;
}

constexpr SavedKey Written(std::string_view name, int value, int min, int max, std::string_view meaning) {
  SavedKey k = Int(name, value, min, max, meaning);
  k.readsDefault = false;
  return k;
}

constexpr SavedKey Text(std::string_view name, std::string_view defaultString, std::string_view meaning) {
  SavedKey k;
  k.name = name;
  k.type = KeyType::String;
  k.defaultString = defaultString;
  k.min = 0;
  k.max = 0;
  k.meaning = meaning;
  return k;
}

constexpr SlotKeys Slots(std::string_view prefix, int max, std::string_view meaning) {
  SlotKeys k;
  k.prefix = prefix;
  k.max = max;
  k.meaning = meaning;
  return k;
}

constexpr SavedKey SkinIndex(std::string_view name, int defaultInt, int min, SkinBound bound,
                             std::string_view meaning) {
  SavedKey k = Int(name, defaultInt, min, kIntMax, meaning);
  k.bound = bound;
  return k;
}

constexpr SkinKeys PerSkin(std::string_view suffix, int max, std::string_view meaning) {
  SkinKeys k;
  k.suffix = suffix;
  k.max = max;
  k.meaning = meaning;
  return k;
}

}  // namespace detail

// Progress.
inline constexpr SavedKey LEVEL = detail::Written("LEVEL", 1, 1, kIntMax, "created as 1 at the first start");
inline constexpr SavedKey LEVEL_PLAYED = detail::Int("LEVEL_PLAYED", 1, 1, kIntMax, "the level played next");
inline constexpr SavedKey SuperMode = detail::Int("SuperMode", 0, 0, 1, "1 while the super-ball music plays");
// Settings.
inline constexpr SavedKey Sound = detail::Int("Sound", 1, 0, 1, "sound effects on");
inline constexpr SavedKey Music = detail::Int("Music", 1, 0, 1, "music on");
inline constexpr SavedKey userlanguage = detail::Text("userlanguage", "null", "the chosen language; null for none");
// Wallet and skins.
inline constexpr SavedKey Coins = detail::Int("Coins", 0, 0, kIntMax, "coins held");
inline constexpr SavedKey SkinTheme =
    detail::SkinIndex("SkinTheme", 0, 0, SkinBound::LastSkin, "skin index of the chosen skin");
inline constexpr SkinKeys skinLevel = detail::PerSkin("_Level", 3, "the skin's level: 0 locked, 1 to 3 owned");
inline constexpr SkinKeys skinItem = detail::PerSkin("_Item", kIntMax, "pieces held of the skin");
// The box: a paid roll's cards not yet revealed, granted at quit or at the next launch.
inline constexpr SavedKey BoxRollRest =
    detail::Text("BoxRollRest", "", "coins won and configIDs still hidden of the roll being revealed");
// Daily reward.
inline constexpr SavedKey FirstOpen = detail::Int("FirstOpen", 0, 0, 1, "1 once the first launch is past");
inline constexpr SavedKey NewDay = detail::Written("NewDay", 0, 0, kIntMax, "new-day marker; written before any read");
inline constexpr SavedKey daily_reward_time = detail::Text("daily_reward_time", "", "month_day of the last claim");
inline constexpr SavedKey daily_reward_day = detail::Text("daily_reward_day", "", "the day claimed, 1 to 7 as text");
// Missions, by slot.
inline constexpr SlotKeys missionNum = detail::Slots("missionNum", kCounterMax, "progress of the slot's mission");
inline constexpr SlotKeys missionLv = detail::Slots("missionLv", 5, "tiers collected of the slot's mission");
inline constexpr SlotKeys missionRLv = detail::Slots("missionRLv", 4, "the slot's mission's current tier");
// Level gift and puzzle.
// A prize index may stand at the catalogue's end once the gifts have walked through it.
inline constexpr SavedKey LevelPuzzleID = detail::SkinIndex("LevelPuzzleID", 1, -1, SkinBound::PastLastSkin,
                                                            "the level gift's prize: -1 coins, else a skin index");
// Divides the gift's progress bar: never 0.
inline constexpr SavedKey GoalLevel = detail::Int("GoalLevel", 5, 1, kIntMax, "the level of the next level gift");
inline constexpr SavedKey LastGoalID =
    detail::SkinIndex("LastGoalID", 1, 0, SkinBound::PastLastSkin, "the level gift reached last");
inline constexpr SavedKey PuzzleID = detail::SkinIndex("PuzzleID", 1, -1, SkinBound::PastLastSkin,
                                                       "the puzzle's prize: -1 coins, else a skin index");
inline constexpr SavedKey NowPoint = detail::Int("NowPoint", 0, 0, kIntMax, "puzzle points gathered");
// Divides the puzzle's progress bar: never 0.
inline constexpr SavedKey GoalPoint = detail::Int("GoalPoint", 100, 1, kIntMax, "puzzle points that complete it");
// Hints shown once.
inline constexpr SavedKey Tour01 = detail::Int("Tour01", 0, 0, 1, "1 once the first-match hint was shown");
inline constexpr SavedKey Tour02 = detail::Int("Tour02", 0, 0, 1, "1 once the level-2 hint was shown");
inline constexpr SavedKey Tour03 = detail::Int("Tour03", 0, 0, 1, "1 once the super-ball hint was shown");
// Rating, ads and screenshots.
inline constexpr SavedKey ShowRate = detail::Int("ShowRate", 0, 0, kCounterMax, "rate-window counter");
inline constexpr SavedKey AutoShowRate = detail::Int("AutoShowRate", 0, 0, 1, "1 once rated: never offer again");
inline constexpr SavedKey Adstimes = detail::Int("Adstimes", 0, 0, kCounterMax, "rewarded-video counter");
inline constexpr SavedKey SCREEN_SHOOT = detail::Int("SCREEN_SHOOT", 0, 0, kCounterMax, "number of the next screenshot");

/// Every key with a fixed name, in table order.
std::span<const SavedKey> AllKeys();
/// The three mission families.
std::span<const SlotKeys* const> SlotFamilies();
/// The two skin families.
std::span<const SkinKeys* const> SkinFamilies();

/// The rule and full name of the stored key `name`: a fixed key, a mission slot key, or a skin key
/// of one of `skinIDs`; nothing for any other name (letter case counts).
std::optional<ItemKey> Find(std::string_view name, std::span<const std::string> skinIDs);

/// The range of the int key stored as `name` with a catalogue of `skinCount` skins (0: not known):
/// fixed keys, mission slot keys and the skin keys of any skin ID; nothing for a string key or
/// a name the game does not use.
std::optional<IntRange> RangeOf(std::string_view name, int skinCount);

/// What `rule` accepts, in words: "0 or 1", "an int >= 0", "an int from 0 to 3", "a string".
std::string Expected(const KeyRule& rule, int skinCount = 0);

}  // namespace vt::keys
