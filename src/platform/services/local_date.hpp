#pragma once
// The device's local date: the system clock on the desktop, or a fixed date (tests, and `--today`
// for a tester who plays a streak across days).
#include <optional>
#include <string_view>

namespace vt::services {

struct CalendarDate {
  int year = 1970;
  /// 1 to 12.
  int month = 1;
  /// 1 to 31.
  int day = 1;

  bool operator==(const CalendarDate&) const = default;
};

class LocalDate {
 public:
  virtual ~LocalDate() = default;
  /// Today in the device's time zone.
  virtual CalendarDate today() const = 0;
};

/// Today from the system clock and the local time zone.
class SystemLocalDate final : public LocalDate {
 public:
  CalendarDate today() const override;
};

/// Always the same day.
class FixedLocalDate final : public LocalDate {
 public:
  explicit FixedLocalDate(CalendarDate date) : date_(date) {}
  CalendarDate today() const override { return date_; }

 private:
  CalendarDate date_;
};

/// "YYYY-MM-DD" as a real calendar date (leap years counted), or nothing.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);

/// Makes `date` the date the game reads (null: the system clock again); it must outlive its use.
void registerLocalDate(const LocalDate* date);
/// The date source the game reads: the registered one, else the system clock.
const LocalDate& currentLocalDate();

}  // namespace vt::services
