// The table of saved keys: every key the game keeps, with the type, default and range it is read
// and checked with, found by its stored name; per-item keys built as the game names them.
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "platform/base/log.hpp"
#include "platform/store/store.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace vt {
namespace {

using keys::KeyType;

// The largest 32-bit int, used as the maximum of a range with no upper limit of its own. Ranges
// ending at kMax - 1 leave room to add one to the value without overflow.
constexpr int kMax = 2147483647;

// One expected key. Int rows leave defaultString empty and String rows leave the three numbers at
// 0; the lookup test compares only the fields that belong to the row's type, so these fillers are
// never checked.
struct Row {
  std::string name;
  KeyType type;
  int defaultInt;
  std::string defaultString;
  int min, max;
};

// Written out here on purpose, apart from the table, so a slip in either shows.
const std::vector<Row> kFixedRows{
    {"LEVEL", KeyType::Int, 1, "", 1, kMax},
    {"LEVEL_PLAYED", KeyType::Int, 1, "", 1, kMax},
    {"SuperMode", KeyType::Int, 0, "", 0, 1},
    {"Sound", KeyType::Int, 1, "", 0, 1},
    {"Music", KeyType::Int, 1, "", 0, 1},
    {"Coins", KeyType::Int, 0, "", 0, kMax},
    {"BoxRollRest", KeyType::String, 0, "", 0, 0},
    {"SkinTheme", KeyType::Int, 0, "", 0, kMax},  // the catalogue lowers it
    {"userlanguage", KeyType::String, 0, "null", 0, 0},
    {"FirstOpen", KeyType::Int, 0, "", 0, 1},
    {"NewDay", KeyType::Int, 0, "", 0, kMax},
    {"daily_reward_time", KeyType::String, 0, "", 0, 0},
    {"daily_reward_day", KeyType::String, 0, "", 0, 0},
    {"LevelPuzzleID", KeyType::Int, 1, "", -1, kMax},
    {"GoalLevel", KeyType::Int, 5, "", 1, kMax},
    {"LastGoalID", KeyType::Int, 1, "", 0, kMax},
    {"PuzzleID", KeyType::Int, 1, "", -1, kMax},
    {"NowPoint", KeyType::Int, 0, "", 0, kMax},
    {"GoalPoint", KeyType::Int, 100, "", 1, kMax},
    {"Tour01", KeyType::Int, 0, "", 0, 1},
    {"Tour02", KeyType::Int, 0, "", 0, 1},
    {"Tour03", KeyType::Int, 0, "", 0, 1},
    {"ShowRate", KeyType::Int, 0, "", 0, kMax - 1},
    {"AutoShowRate", KeyType::Int, 0, "", 0, 1},
    {"Adstimes", KeyType::Int, 0, "", 0, kMax - 1},
    {"SCREEN_SHOOT", KeyType::Int, 0, "", 0, kMax - 1},
};
// A few members of each per-item family.
const std::vector<Row> kItemRows{
    {"missionNum0", KeyType::Int, 0, "", 0, kMax - 1},
    {"missionLv3", KeyType::Int, 0, "", 0, 5},
    {"missionRLv6", KeyType::Int, 0, "", 0, 4},
    {"Classic_Level", KeyType::Int, 0, "", 0, 3},
    {"Ocean_Item", KeyType::Int, 0, "", 0, kMax},
};

// Find accepts a skin key only when its skin is in the list it is given, so the Classic and Ocean
// rows above depend on these entries.
const std::vector<std::string> kSkinIDs{"Classic", "Blaze", "Ocean"};

TEST(SavedKeys, EveryKeyIsFoundWithItsTypeDefaultAndRange) {
  std::vector<Row> rows = kFixedRows;
  rows.insert(rows.end(), kItemRows.begin(), kItemRows.end());
  for (const Row& row : rows) {
    // The result may be empty, so the assertion below has to stop the test before the key is
    // dereferenced.
    const auto key = keys::Find(row.name, kSkinIDs);
    ASSERT_TRUE(key) << row.name;
    EXPECT_EQ(key->name, row.name);
    EXPECT_EQ(key->type, row.type) << row.name;
    if (row.type == KeyType::Int) {
      EXPECT_EQ(key->defaultInt, row.defaultInt) << row.name;
      EXPECT_EQ(key->min, row.min) << row.name;
      EXPECT_EQ(key->max, row.max) << row.name;
      EXPECT_TRUE(key->accepts(key->defaultInt)) << row.name << ": its default is out of its range";
    } else {
      EXPECT_EQ(key->defaultString, row.defaultString) << row.name;
      // A String key takes no int at all, not even 0, although 0 lies inside the 0 to 0 range
      // written in its row.
      EXPECT_FALSE(key->accepts(0)) << row.name;
    }
    EXPECT_FALSE(key->meaning.empty()) << row.name;
  }
  // The fixed keys are exactly those expected, so none is missing from the test or the table.
  std::set<std::string> fixed;
  // Inserting into a set reports false for a name already there, so a key listed twice in the
  // table fails here. Comparing the sets alone would hide it.
  for (const keys::SavedKey& k : keys::AllKeys()) EXPECT_TRUE(fixed.insert(std::string(k.name)).second) << k.name;
  std::set<std::string> expected;
  for (const Row& row : kFixedRows) expected.insert(row.name);
  EXPECT_EQ(fixed, expected);
}

TEST(SavedKeys, OnlyPresenceKeysHaveNoReadDefault) {
  for (const keys::SavedKey& k : keys::AllKeys()) {
    // The equality checks both directions: LEVEL and NewDay must have the flag off, and every
    // other fixed key must have it on.
    EXPECT_EQ(k.readsDefault, k.name != "LEVEL" && k.name != "NewDay") << k.name;
  }
}

TEST(SavedKeys, AFreshStoreReadsEveryDefault) {
  auto store = Store::inMemory();
  std::vector<keys::ItemKey> all;
  // Find turns a fixed table entry into the same ItemKey form that the families below return, so
  // one list can hold both kinds. It is dereferenced unchecked because each name comes from the
  // table itself.
  for (const keys::SavedKey& k : keys::AllKeys()) all.push_back(*keys::Find(k.name, kSkinIDs));
  for (const keys::SlotKeys* f : keys::SlotFamilies()) {
    // Each family is a callable that builds the key for one slot, so this adds every mission key,
    // slot by slot.
    for (int slot = 0; slot < keys::kMissionSlots; ++slot) all.push_back((*f)(slot));
  }
  for (const keys::SkinKeys* f : keys::SkinFamilies()) {
    for (const std::string& id : kSkinIDs) all.push_back((*f)(id));
  }
  std::set<std::string> names;
  for (const keys::ItemKey& k : all) {
    // All keys share one store, so two with the same name would overwrite each other's value. The
    // check spans fixed keys and families together.
    EXPECT_TRUE(names.insert(k.name).second) << k.name << " is named twice";
    EXPECT_FALSE(store->has(k.name)) << k.name;
    if (k.type == KeyType::Int) {
      // The store is empty, as the check above confirms, so what comes back is the default passed
      // in. This pins that the store hands it back unchanged for a missing key.
      EXPECT_EQ(store->getInt(k.name, k.defaultInt), k.defaultInt) << k.name;
    } else {
      EXPECT_EQ(store->getString(k.name, k.defaultString), k.defaultString) << k.name;
    }
  }
}

TEST(SavedKeys, PerItemKeysAreNamedAsTheGameStoresThem) {
  std::vector<std::string> slotNames;
  for (int slot = 0; slot < keys::kMissionSlots; ++slot) {
    slotNames.push_back(keys::missionNum(slot).name);
    slotNames.push_back(keys::missionLv(slot).name);
    slotNames.push_back(keys::missionRLv(slot).name);
  }
  EXPECT_EQ(slotNames.front(), "missionNum0");
  EXPECT_EQ(slotNames.back(), "missionRLv6");
  // Each slot adds three names in the order missionNum, missionLv, missionRLv, so a name sits at 3
  // * slot + its place in that order. Slot 4 with place 1 gives index 13, and the last index, 20,
  // is missionRLv of slot 6.
  EXPECT_EQ(slotNames[3 * 4 + 1], "missionLv4");
  // Slots run from 0 to 6. One past either end throws instead of building a name that Find would
  // not recognise.
  EXPECT_THROW(keys::missionNum(7), std::out_of_range);
  EXPECT_THROW(keys::missionRLv(-1), std::out_of_range);

  EXPECT_EQ(keys::skinLevel("Blaze").name, "Blaze_Level");
  EXPECT_EQ(keys::skinItem("Blaze").name, "Blaze_Item");
  EXPECT_EQ(keys::skinLevel("Blaze").max, 3);
}

TEST(SavedKeys, NamesOutsideTheTableAreNotFound) {
  // Near misses: wrong case, a trailing space, extra or missing characters, slots out of range and
  // unknown skins. missionNum01 and missionNum+1 would both parse as slot 1, so accepting them
  // would give one slot several names.
  for (const char* name : {"", "coins", "COINS", "Coin", "Coins ", "LEVEL_PLAYED2", "missionNum", "missionNum7",
                           "missionNum01", "missionNum-1", "missionNum+1", "missionLv10", "Tour04", "Forest_Level",
                           "_Level", "Classic_level", "Classic_Item2", "Classic"}) {
    EXPECT_FALSE(keys::Find(name, kSkinIDs)) << '"' << name << '"';
  }
  // The same name was refused in the loop above; only the skin list differs.
  EXPECT_TRUE(keys::Find("Forest_Level", std::vector<std::string>{"Forest"}));
  EXPECT_FALSE(keys::Find("Classic_Level", {})) << "skin keys exist only for the catalogue's skins";
}

TEST(SavedKeys, RangesAreDescribedAsSetRefusesThem) {
  EXPECT_EQ(keys::Expected(keys::Sound), "0 or 1");
  // A maximum of kMax is left out of the text, so 0 to kMax reads as a lower limit only. A 0 to 1
  // range and a range with a real maximum each have their own wording.
  EXPECT_EQ(keys::Expected(keys::Coins), "an int >= 0");
  EXPECT_EQ(keys::Expected(keys::LEVEL_PLAYED), "an int >= 1");
  EXPECT_EQ(keys::Expected(keys::PuzzleID), "an int >= -1");
  EXPECT_EQ(keys::Expected(keys::skinLevel), "an int from 0 to 3");
  EXPECT_EQ(keys::Expected(keys::userlanguage), "a string");

  struct Case {
    // A reference to the rule that fixed keys and families both provide, so skinLevel can be
    // checked without naming a skin.
    const keys::KeyRule& rule;
    int value;
    bool accepted;
  };
  for (const Case& c : {Case{keys::Sound, 0, true}, Case{keys::Sound, 1, true}, Case{keys::Sound, 2, false},
                        Case{keys::Sound, -1, false}, Case{keys::LEVEL_PLAYED, 0, false},
                        Case{keys::LEVEL_PLAYED, kMax, true}, Case{keys::LevelPuzzleID, -1, true},
                        Case{keys::LevelPuzzleID, -2, false}, Case{keys::skinLevel, 3, true},
                        Case{keys::skinLevel, 4, false}, Case{keys::Coins, -1, false}}) {
    EXPECT_EQ(c.rule.accepts(c.value), c.accepted) << keys::Expected(c.rule) << " with " << c.value;
  }
}

// The store the game reads holds every int key inside its range, the skin catalogue's included.
TEST(SavedKeys, TheAttachedStoreKeepsEveryIntKeyInItsRange) {
  struct Case {
    std::string key;
    int stored;
    int read;
  };
  // Out-of-range values are not all treated alike. Counts and levels move to the nearest limit, as
  // Classic_Level goes from 6 to 3, while 0 or 1 keys return to their default: Music at -7 reads 1
  // though 0 is nearer, and Tour02 at kMax reads 0. Gone_Level shows that a skin outside kSkinIDs
  // is still held in range, and NotAKey has no range, so it stays at -12.
  const std::vector<Case> cases{
      {"LEVEL_PLAYED", -5, 1},  {"LEVEL", 0, 1},           {"Sound", 7, 1},          {"Music", -7, 1},
      {"Classic_Level", 6, 3},  {"Gone_Level", -2, 0},     {"Ocean_Item", -3, 0},    {"SkinTheme", 9, 2},
      {"LevelPuzzleID", 99, 3}, {"PuzzleID", -8, -1},      {"LastGoalID", 50, 3},    {"GoalPoint", 0, 1},
      {"GoalLevel", -3, 1},     {"missionLv2", 9, 5},      {"missionRLv0", 5, 4},    {"missionNum6", kMax, kMax - 1},
      {"SCREEN_SHOOT", kMax, kMax - 1}, {"Coins", -1, 0}, {"Tour02", kMax, 0},      {"NotAKey", -12, -12},
  };
  auto store = Store::inMemory();
  for (const Case& c : cases) store->setInt(c.key, c.stored);  // before the ranges: kept as given
  log::setStdoutEnabled(false);
  SavedState::attach(store.get());
  // With three skins the highest SkinTheme is 2, which is why the stored 9 reads as 2. The count
  // is set after attaching, so it must also apply to values already in the store.
  SavedState::setSkinCount(3);
  for (const Case& c : cases) EXPECT_EQ(store->getInt(c.key, 0), c.read) << c.key << " holding " << c.stored;
  store->setInt("Tour01", 2);  // read as its default, 0
  // Looks at the stored entry itself, because a read through getInt could correct the value on the
  // way out and leave the 2 in the store.
  const std::vector<Store::Entry> entries = store->entries();
  EXPECT_EQ(std::ranges::find(entries, "Tour01", &Store::Entry::key)->intValue, 0) << "stored inside too";
  // SavedState outlives this test but the local store does not, so it must be detached before the
  // function ends.
  SavedState::attach(nullptr);
}

}  // namespace
}  // namespace vt
