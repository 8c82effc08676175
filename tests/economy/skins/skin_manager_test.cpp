#include "economy/skins/skin_manager.hpp"

#include "core/saved_state.hpp"
#include "core/skins/skin_data.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/store.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace vt {
namespace {

// The order gives the skin indexes used below: Classic 0, Blaze 1, Ocean 2. Saved keys are built
// from the skinID, as in "Ocean_Level".
const std::vector<EditSkinData> kSkins{
    {"Classic", "Classic", 0, 10, 20, 30, "Classic_01", "Classic_02", "Classic_03", "icon_Classic"},
    {"Blaze", "Blaze", 500, 10, 20, 30, "Blaze_01", "Blaze_02", "Blaze_03", "icon_Blaze"},
    {"Ocean", "Ocean", 800, 15, 25, 35, "Ocean_01", "Ocean_02", "Ocean_03", "icon_Ocean"},
};

// Owns the store and the scene and attaches the store as the saved state for the length of one
// test. launch may be called more than once, and the store carries over like a save between
// sessions.
class SkinManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { SavedState::attach(store.get()); }
  void TearDown() override {
    // The scene goes first, so its components are destroyed while the saved state is still
    // attached.
    scene.reset();
    SavedState::attach(nullptr);
  }

  /// Builds the catalogue and the manager (manager first in the tree when asked) and starts them.
  SkinManager& launch(std::vector<EditSkinData> skins = kSkins, bool managerFirst = false) {
    // The assignment destroys the scene of an earlier launch before new components are added, so
    // the old ones cannot clear an Instance that already belongs to the new.
    scene = std::make_unique<Scene>();
    GameObject& first = scene->createObject(managerFirst ? "SkinManager" : "SkinData");
    GameObject& second = scene->createObject(managerFirst ? "SkinData" : "SkinManager");
    SkinData& data = (managerFirst ? second : first).addComponent<SkinData>();
    SkinManager& manager = (managerFirst ? first : second).addComponent<SkinManager>();
    // Given as text so that a late start of SkinData would leave the manager with nothing.
    std::string text = "header\n";
    for (const auto& s : skins) {
      text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", s.skinID, s.skinName, s.unlockCost, s.item01,
                          s.item02, s.item03, s.model01, s.model02, s.model03, s.icon);
    }
    // Text and flag must be set before the frame below, which starts both components and reads
    // them.
    data.SkinDataText = SkinCatalogueText{"skins.tsv", text};
    data.DoReset = true;
    scene->runFrame(1.0 / 60);
    return manager;
  }

  std::unique_ptr<Store> store = Store::inMemory();
  std::unique_ptr<Scene> scene;
};

// The first skin is granted by writing level 1 to the store. The others stay at 0 in the list and
// get no key at all.
TEST_F(SkinManagerTest, AFreshInstallOwnsAndUsesTheFirstSkin) {
  SkinManager& manager = launch();
  EXPECT_EQ(SkinManager::Instance, &manager);
  EXPECT_EQ(manager.SkinTheme, "Classic");
  EXPECT_EQ(manager.SkinThemeConfig, 0);
  EXPECT_EQ(manager.chrLevel, (std::vector<std::int32_t>{1, 0, 0}));
  EXPECT_EQ(manager.chrItem, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(store->getInt("Classic_Level", 0), 1);
  EXPECT_FALSE(store->has("Blaze_Level"));
  EXPECT_EQ(manager.iconTextureList, (std::vector<std::string>{"icon_Classic", "icon_Blaze", "icon_Ocean"}));
  EXPECT_EQ(manager.SkinInUse()->model01, "Classic_01");
  EXPECT_EQ(manager.LevelInUse(), 1);
}

// The grant of the first skin must not overwrite a level already earned: Classic stays at 3
// instead of falling back to 1.
TEST_F(SkinManagerTest, MirrorsWhatIsStoredAndKeepsAnOwnedFirstSkin) {
  store->setInt("Classic_Level", 3);
  store->setInt("Ocean_Level", 2);
  store->setInt("Ocean_Item", 7);
  store->setInt("SkinTheme", 2);
  SkinManager& manager = launch();
  EXPECT_EQ(manager.SkinTheme, "Ocean");
  EXPECT_EQ(manager.SkinThemeConfig, 2);
  EXPECT_EQ(manager.chrLevel, (std::vector<std::int32_t>{3, 0, 2}));
  EXPECT_EQ(manager.chrItem, (std::vector<std::int32_t>{0, 0, 7}));
  EXPECT_EQ(manager.LevelInUse(), 2);
}

TEST_F(SkinManagerTest, AStoredSkinThemeOutsideTheCatalogueFallsBackToTheFirstSkin) {
  // With three skins the last valid index is 2, so 3 is the first one outside and 70 lies far
  // beyond.
  for (const int stored : {3, 70}) {
    store->setInt("SkinTheme", stored);
    log::Capture capture;
    SkinManager& manager = launch();
    EXPECT_EQ(manager.SkinThemeConfig, 0) << stored;
    EXPECT_EQ(manager.SkinTheme, "Classic") << stored;
    EXPECT_EQ(capture.count("SkinTheme"), 1u) << stored;
    EXPECT_EQ(store->getInt("SkinTheme", 0), stored) << "only the skin screen writes the choice";
  }
}

// Without skins there is no first one to grant or fall back to, so callers of SkinInUse must
// expect null. Index 0 is then outside the catalogue too, and AddItem logs it instead of writing.
TEST_F(SkinManagerTest, AnEmptyCatalogueIsLoggedAndSurvived) {
  log::Capture capture;
  SkinManager& manager = launch({});
  EXPECT_TRUE(capture.contains("catalogue is empty"));
  EXPECT_EQ(manager.SkinThemeConfig, 0);
  EXPECT_EQ(manager.SkinTheme, "");
  EXPECT_TRUE(manager.chrLevel.empty());
  EXPECT_EQ(manager.SkinInUse(), nullptr);
  EXPECT_EQ(manager.LevelInUse(), 0);
  manager.AddItem(0, 1);
  EXPECT_TRUE(capture.contains("AddItem with skin index 0"));
}

// The manager's start needs the skins even when SkinData stands later in the tree and has not had
// its own turn yet. Without that the level list would be empty.
TEST_F(SkinManagerTest, TheCatalogueIsCompleteWhicheverObjectStartsFirst) {
  SkinManager& manager = launch(kSkins, /*managerFirst=*/true);
  EXPECT_EQ(manager.chrLevel.size(), kSkins.size());
  EXPECT_EQ(SkinData::Instance->EditSkinsDatas.size(), kSkins.size());
}

// Ocean goes 4 + 5 = 9, then 9 - 3 = 6, and taking 10 from 6 stops at 0. Blaze must be untouched
// both in the list and in the store, where no key may appear.
TEST_F(SkinManagerTest, PiecesAddedAndRemovedAreStoredAndMirrored) {
  store->setInt("Ocean_Item", 4);
  store->setInt("Ocean_Level", 3);
  SkinManager& manager = launch();

  manager.AddItem(2, 5);
  EXPECT_EQ(store->getInt("Ocean_Item", 0), 9) << "a skin at the top level still collects pieces";
  EXPECT_EQ(manager.chrItem[2], 9);

  manager.RemoveItem(2, 3);
  EXPECT_EQ(store->getInt("Ocean_Item", 0), 6);
  EXPECT_EQ(manager.chrItem[2], 6);
  manager.RemoveItem(2, 10);
  EXPECT_EQ(manager.chrItem[2], 0) << "never below none";
  EXPECT_EQ(manager.chrItem[1], 0);
  EXPECT_FALSE(store->has("Blaze_Item"));
}

// This scene holds no skin screen, so a change of pieces must work with nobody there to redraw it.
// The bad indexes lie just outside at both ends, 3 and -1; each is logged once and leaves the list
// as it was.
TEST_F(SkinManagerTest, ChangesWithoutASkinScreenAndWithABadIndexDoNoHarm) {
  SkinManager& manager = launch();
  manager.AddItem(1, 2);
  EXPECT_EQ(store->getInt("Blaze_Item", 0), 2);

  log::Capture capture;
  manager.AddItem(3, 1);
  manager.RemoveItem(-1, 1);
  EXPECT_EQ(capture.count("outside the catalogue"), 2u);
  EXPECT_EQ(manager.chrItem, (std::vector<std::int32_t>{0, 2, 0}));
}

}  // namespace
}  // namespace vt
