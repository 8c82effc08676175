#pragma once
// One cell of the mission window: the mission's medal, its text with the current target, a bar
// and the counter, the tier's coins and the collect button. A cell shows nothing of its own until
// SetMissionID binds it to a mission.
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/progress_bar.hpp"
#include "platform/ui/widget.hpp"
#include "rewards/missions/mission_data.hpp"
#include "window_kit/ui_sheet.hpp"

#include <cstdint>

namespace vt {

class MissionItem {
 public:
  /// The cell's medal.
  ui::Ref<ui::Image> missionIcon;
  /// The medal's looks for low (levels 0 and 1), middle (2) and complete (5) missions; levels 3
  /// and 4 keep the medal the cell showed before.
  UiBox icon1, icon2, icon3;
  /// The collect button.
  ui::WidgetRef rewardBtn;
  /// Counter / target.
  ui::Ref<ui::ProgressBar> Bar;
  /// The mission text with its target.
  ui::Ref<ui::Label> missionLable;
  /// The counter in decimal.
  ui::Ref<ui::Label> missionNumLable;
  /// The tier's coins in decimal.
  ui::Ref<ui::Label> gemNumTxt;
  /// The mission shown.
  std::int32_t MID = 0;
  /// Mission level, as last read.
  std::int32_t Mlv = 0;
  /// Reward level, as last read.
  std::int32_t MRlv = 0;
  /// Coins of the current tier.
  std::int32_t MGemNum = 0;
  /// Counter, as last read.
  std::int32_t MNum = 0;
  /// Target of the current tier.
  std::int32_t MTag = 0;
  /// The mission's target table.
  MissionData::Targets missionInts{};

  /// Binds the cell to mission `i` and refreshes it from the save; shows the mission badge when
  /// a tier below the last is ready, hides it when the last one is.
  void SetMissionID(int i);
  /// The collect button: pays the tier's coins and shows the next tier at once.
  void GetReward();

 private:
  /// Shows `look` on the medal.
  void setMedal(const UiBox& look);
};

}  // namespace vt
