/*
 * Answers questions about stored names from the constant key rules: which rule applies, which ints
 * it accepts and how to word that. Find and RangeOf both try fixed names, then mission prefixes,
 * then skin suffixes, and the first match wins. Find needs the catalogue's skin IDs, while RangeOf
 * accepts a skin key of any ID.
 */
#include "core/saved_keys.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

namespace vt::keys {
namespace {

// A new fixed key must be listed here as well as declared, or Find and RangeOf will not recognise
// it.
constexpr std::array kAll{LEVEL, LEVEL_PLAYED, SuperMode, Sound, Music, userlanguage, Coins, SkinTheme,
                          BoxRollRest, FirstOpen, NewDay, daily_reward_time, daily_reward_day, LevelPuzzleID,
                          GoalLevel, LastGoalID, PuzzleID, NowPoint, GoalPoint, Tour01, Tour02, Tour03, ShowRate,
                          AutoShowRate, Adstimes, SCREEN_SHOOT};

constexpr std::array<const SlotKeys*, 3> kSlots{&missionNum, &missionLv, &missionRLv};
constexpr std::array<const SkinKeys*, 2> kSkins{&skinLevel, &skinItem};

ItemKey Named(const KeyRule& rule, std::string name) {
  ItemKey key;
  // Copies only the shared rule part, which lets one helper serve single keys and both families.
  static_cast<KeyRule&>(key) = rule;
  key.name = std::move(name);
  return key;
}

// The slot index `text` spells as the game writes it (no sign, no leading zero), if it is one.
std::optional<int> SlotIndex(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  int slot = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
  // from_chars stops at the first character that is not a digit, so "3x" yields 3 but fails the
  // end test; "7" parses fully but lies past the last slot, 6.
  if (error != std::errc{} || end != text.data() + text.size() || slot < 0 || slot >= kMissionSlots) {
    return std::nullopt;
  }
  return slot;
}

}  // namespace

IntRange KeyRule::range(int skinCount) const {
  IntRange r{min, max, std::nullopt};
  // A toggle's readers test for one of its two values: anything else means what a fresh save means.
  if (min == 0 && max == 1) r.outside = defaultInt;
  // With 10 skins, LastSkin gives a max of 9 and PastLastSkin 10; a count of 0 leaves the rule's
  // own max.
  if (skinCount > 0 && bound == SkinBound::LastSkin) r.max = skinCount - 1;
  if (skinCount > 0 && bound == SkinBound::PastLastSkin) r.max = skinCount;
  return r;
}

ItemKey SlotKeys::operator()(int slot) const {
  if (slot < 0 || slot >= kMissionSlots) {
    throw std::out_of_range(std::string(prefix) + ": no mission slot " + std::to_string(slot));
  }
  return Named(*this, std::string(prefix) + std::to_string(slot));
}

ItemKey SkinKeys::operator()(std::string_view skinID) const {
  return Named(*this, std::string(skinID) + std::string(suffix));
}

std::span<const SavedKey> AllKeys() { return kAll; }
std::span<const SlotKeys* const> SlotFamilies() { return kSlots; }
std::span<const SkinKeys* const> SkinFamilies() { return kSkins; }

std::optional<ItemKey> Find(std::string_view name, std::span<const std::string> skinIDs) {
  for (const SavedKey& key : kAll) {
    if (key.name == name) return Named(key, std::string(name));
  }
  for (const SlotKeys* family : kSlots) {
    if (!name.starts_with(family->prefix)) continue;
    // A prefix followed by anything but a valid slot falls through to the later families.
    if (const auto slot = SlotIndex(name.substr(family->prefix.size()))) return (*family)(*slot);
  }
  for (const SkinKeys* family : kSkins) {
    if (!name.ends_with(family->suffix)) continue;
    const std::string_view skinID = name.substr(0, name.size() - family->suffix.size());
    if (std::find(skinIDs.begin(), skinIDs.end(), skinID) != skinIDs.end()) return (*family)(skinID);
  }
  return std::nullopt;
}

std::optional<IntRange> RangeOf(std::string_view name, int skinCount) {
  for (const SavedKey& key : kAll) {
    if (key.name == name) return key.type == KeyType::Int ? std::optional(key.range(skinCount)) : std::nullopt;
  }
  for (const SlotKeys* family : kSlots) {
    if (name.starts_with(family->prefix) && SlotIndex(name.substr(family->prefix.size()))) return family->range();
  }
  // Any skin ID: a key of a skin that left the catalogue is still read by nobody, and ranges cost nothing.
  for (const SkinKeys* family : kSkins) {
    // The strict size test refuses a bare suffix such as "_Level", which has no skin ID.
    if (name.size() > family->suffix.size() && name.ends_with(family->suffix)) return family->range();
  }
  return std::nullopt;
}

std::string Expected(const KeyRule& rule, int skinCount) {
  if (rule.type == KeyType::String) return "a string";
  // With two skins SkinTheme spans 0 to 1 and is therefore worded like a toggle, "0 or 1".
  const IntRange r = rule.range(skinCount);
  // Widened: the full int range must not overflow.
  if (static_cast<long long>(r.max) - r.min == 1) return std::to_string(r.min) + " or " + std::to_string(r.max);
  // Only kIntMax counts as open-ended; a counter capped at kCounterMax is worded with both ends.
  if (r.max == kIntMax) return "an int >= " + std::to_string(r.min);
  return "an int from " + std::to_string(r.min) + " to " + std::to_string(r.max);
}

}  // namespace vt::keys
