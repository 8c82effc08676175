#pragma once
// The daily reward panel: seven day cells and the repeating eighth, each with its coins, the
// streak's cells marked collected and today's highlighted, and a collect button. It opens by
// itself at launch when a reward is due.
#include "core/registered.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"
#include "rewards/daily/dialy_reweard_proxy.hpp"

#include <cstdint>
#include <vector>

namespace vt {

/// One day cell.
class DailyRewardItem {
 public:
  /// The cell's day: 1 to 7, or 8 for the repeating cell.
  std::int32_t day = 1;
  /// The cell's coins.
  std::int32_t reward_num = 0;
  /// "X " and the amount.
  ui::Ref<ui::Label> reward_lab;
  /// The cell (shown or hidden as a whole).
  ui::WidgetRef cell;
  /// Shown on a collected cell.
  ui::WidgetRef collectedMark;
  /// The highlight of the cell that can be collected now.
  ui::WidgetRef cover;
  /// True while the cell shows as collected; such a cell ignores taps.
  bool _result = false;

  /// Gives the cell its amount and shows its state.
  void SetInfo(std::int32_t reward);
  /// Marks the cell collected or not.
  void SetGetRweward(E_Reward state);
  /// A tap (or the collect button): collects the cell if it is due.
  void OnPointerClick();
};

class PanelDailyReward : public Registered<PanelDailyReward> {
 public:
  /// The live panel, or null while the scene has none.
  static inline PanelDailyReward* Instance = nullptr;

  /// Coins of days 1 to 7; the seventh also pays the repeating cell.
  std::vector<std::int32_t> rewards;
  /// The cells of days 1 to 7.
  std::vector<DailyRewardItem> items;
  /// The repeating cell.
  DailyRewardItem reward_8;
  /// The collect button.
  ui::Ref<ui::Button> btn_reward;
  /// The panel's root.
  ui::WidgetRef RewardUI;

  /// A new panel is a new run: its calendar reads the date and the save afresh.
  PanelDailyReward() : Registered(Instance, this) { DialyReweardProxy::EndRun(); }
  /// Opens the panel when a reward is due (from the second launch on).
  void start() override;
  /// The calendar belongs to the run that ends with the panel.
  void onDestroy() override;

  /// Fills the cells from `rewards`; run once the cells are built.
  void Fill();
  /// The collect button: collects today's cell, closes the panel, reports "Day".
  void on_get_reward();
};

}  // namespace vt
