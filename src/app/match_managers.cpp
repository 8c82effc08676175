#include "app/match_managers.hpp"

#include "core/match/match_world.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/scene/scene.hpp"
#include "services/analytics/analytics_manager.hpp"

namespace vt::app {
namespace {

// A world given no analytics service (tests of the screens) sends no events and has no manager.
const MatchManagerRow kAnalyticsManager{
    "AnalyticsManager", [](const MatchWorldDef& d) { return d.analytics != nullptr; }, [](MatchLaunch& l) {
      l.scene.createObject("AnalyticsManager")
          .addComponent<AnalyticsManager>(AnalyticsManagerDef{l.def.analytics, l.def.device});
    }};

const MatchManagerRow kSkinManager{"SkinManager", nullptr, [](MatchLaunch& l) {
                                     l.scene.createObject("SkinManager").addComponent<SkinManager>();
                                   }};

}  // namespace

MatchManagerTable MatchManagers() {
  using namespace match_rows;
  // The outside services start right after the level table; the skins' manager reads the
  // catalogue and is started before the match controller asks it for the skin in play.
  static const MatchManagerRow* const rows[] = {&kLevelManager, &kAnalyticsManager, &kSound,       &kMusic,
                                                &kField,        &kRecover,          &kInputTouch,  &kSkinData,
                                                &kSkinManager,  &kGameManager,      &kMatchJuice};
  return rows;
}

}  // namespace vt::app
