#pragma once
// The daily reward's calendar: today's month and day (read once per run), the last collection and
// the streak, whether a reward is due and what each day cell shows. Dates are month and day only;
// February always has 28 days and the year is ignored.
#include <array>
#include <cstdint>
#include <memory>

namespace vt {

/// The state of one day cell.
enum class E_Reward {
  /// Not collectable today.
  no_reward = 0,
  /// Collectable now.
  has_reward = 1,
  /// Collected in the current streak.
  already_reward = 2,
};

class DialyReweardProxy {
 public:
  /// The calendar of this run, made (and the date read) the first time it is asked for.
  static DialyReweardProxy& Instance();
  /// Forgets the calendar of this run, so the next Instance() reads the date and the save anew.
  static void EndRun();

  /// Reads today from the local date service and the record from the saved state, and deletes
  /// a broken streak.
  DialyReweardProxy();

  /// Days per month by month number; entry 0 is 0.
  std::array<std::int32_t, 13> months{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  /// Day of month and month of the last collection; 0 when none is recorded.
  std::int32_t _last_day = 0;
  std::int32_t _last_month = 0;
  /// The streak: the last collected day, 0 to 7.
  std::int32_t _last_reward_day = 0;
  /// Today.
  std::int32_t _curr_day = 1;
  std::int32_t _curr_month = 1;

  /// A reward can be collected today.
  bool HasRewardDay() const;
  /// The state of the cell of `day` (1 to 7, or 8 for the repeating cell).
  E_Reward RewardState(std::int32_t day) const;
  /// Records a collection made today.
  void GetReward();
  /// The last collection was on the last day of the previous month and today is the 1st.
  bool IsNextDay() const;
  /// The streak, at most 7.
  std::int32_t AlreadyGetWard() const;

 private:
  void _find_last_time();
  void _find_last_day();
  void _init_dialy_reward();
  bool collectedToday() const;
  bool collectedYesterday() const;

  static std::unique_ptr<DialyReweardProxy>& current();
};

}  // namespace vt
