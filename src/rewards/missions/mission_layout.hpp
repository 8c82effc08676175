#pragma once
// The missions in the game: MissionManager on its own scene object, its window from [ui.missions]
// and its badge on the HUD's mission button.
//
//   window   title "TxtMission", close control "UIHide", the list of cells (MissionListObj)
//   cell     "MissionItem0" to "MissionItem6": medal, text, bar with the counter, the tier's
//            coins and the collect button "GetReward" (so `click MissionItem3.GetReward`)
#include "platform/ui/widget.hpp"

namespace vt {

class MissionManager;
class UiSheet;

/// Builds the missions' window under `root`, closed, and puts its badge, hidden, on
/// `missionButton` when there is one. Throws ConfigError for a bad [ui.missions].
void BuildMissionWindow(ui::Widget& root, const UiSheet& sheet, MissionManager& missions,
                        const ui::WidgetRef& missionButton);

}  // namespace vt
