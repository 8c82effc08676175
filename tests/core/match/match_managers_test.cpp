// The match world's launch tables: the order their rows make the managers in, and a table that
// leaves out what the match cannot go without.
#include "app/match_managers.hpp"
#include "core/match/match_managers.hpp"
#include "core/match/match_world.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services/recording_analytics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt::test {
namespace {

const std::vector<std::string> kManagerObjects = {"LevelManager", "AnalyticsManager", "ObjPool",     "InputTouch",
                                                  "SkinData",     "SkinManager",      "GameManager", "MatchJuice"};

// The scene's managers' objects, in creation order.
std::vector<std::string> managerObjects(MatchWorld& world) {
  std::vector<std::string> names;
  for (const auto& root : world.scene().roots()) {
    if (std::ranges::find(kManagerObjects, root->name()) != kManagerObjects.end()) names.push_back(root->name());
  }
  return names;
}

TEST(MatchManagerTables, EachTableMakesItsManagersInTheLaunchOrder) {
  log::setStdoutEnabled(false);
  services::RecordingAnalytics analytics;
  struct Case {
    const char* table;
    MatchManagerTable rows;
    services::AnalyticsService* analytics;
    std::vector<std::string> made;
  };
  const Case cases[] = {
      {"default", {}, nullptr, {"LevelManager", "ObjPool", "InputTouch", "SkinData", "GameManager", "MatchJuice"}},
      // The default table has no row for the service, so giving one changes nothing.
      {"default, with analytics", {}, &analytics,
       {"LevelManager", "ObjPool", "InputTouch", "SkinData", "GameManager", "MatchJuice"}},
      {"app's, without analytics", app::MatchManagers(), nullptr,
       {"LevelManager", "ObjPool", "InputTouch", "SkinData", "SkinManager", "GameManager", "MatchJuice"}},
      {"app's", app::MatchManagers(), &analytics,
       {"LevelManager", "AnalyticsManager", "ObjPool", "InputTouch", "SkinData", "SkinManager", "GameManager",
        "MatchJuice"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    MatchWorldDef def;
    def.assetDir = VT_ASSET_DIR;
    def.managers = c.rows;
    def.analytics = c.analytics;
    MatchWorld world(def);
    EXPECT_EQ(managerObjects(world), c.made);
  }
}

TEST(MatchManagerTables, ATableWithoutWhatTheMatchNeedsStopsTheBuild) {
  log::setStdoutEnabled(false);
  using namespace match_rows;
  const std::vector<const MatchManagerRow*> full = {&kLevelManager, &kField,        &kRecover,   &kInputTouch,
                                                    &kSkinData,     &kGameManager, &kMatchJuice};
  struct Case {
    const char* fault;
    std::vector<const MatchManagerRow*> rows;
  };
  std::vector<Case> cases;
  for (const MatchManagerRow* required : {&kLevelManager, &kRecover, &kInputTouch, &kSkinData, &kGameManager}) {
    Case c{required->object, {}};
    std::ranges::copy_if(full, std::back_inserter(c.rows), [&](const MatchManagerRow* r) { return r != required; });
    cases.push_back(std::move(c));
  }
  cases.push_back({"the pools' manager before the field", {&kLevelManager, &kRecover, &kField, &kInputTouch,
                                                            &kSkinData, &kGameManager, &kMatchJuice}});
  cases.push_back({"no field", {&kLevelManager, &kInputTouch, &kSkinData, &kGameManager, &kMatchJuice}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    MatchWorldDef def;
    def.assetDir = VT_ASSET_DIR;
    def.managers = c.rows;
    EXPECT_THROW(MatchWorld{def}, std::logic_error);
  }
  MatchWorldDef def;
  def.assetDir = VT_ASSET_DIR;
  def.managers = full;
  EXPECT_NO_THROW(MatchWorld{def});
}

}  // namespace
}  // namespace vt::test
