/*
 * Supplies today's date from a registered source or, failing that, the system clock, and parses
 * dates strictly. The registered source is a plain pointer shared by the whole program and not
 * owned here.
 */
#include "platform/services/local_date.hpp"

#include <charconv>
#include <ctime>

namespace vt::services {
namespace {

const LocalDate* registered = nullptr;

// By these rules 2024 and 2000 are leap years, while 1900 and 2023 are not.
bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month indexes the table, so callers must have checked that it is 1 to 12.
  return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

std::optional<int> digits(std::string_view text) {
  int value = 0;
  if (text.empty()) return std::nullopt;
  // std::from_chars alone would accept a minus sign and stop quietly at a stray character, reading
  // "1x" as 1.
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

CalendarDate SystemLocalDate::today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = digits(text.substr(0, 4));
  const auto month = digits(text.substr(5, 2));
  const auto day = digits(text.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
  if (*day > daysInMonth(*year, *month)) return std::nullopt;
  return CalendarDate{*year, *month, *day};
}

void registerLocalDate(const LocalDate* date) { registered = date; }

const LocalDate& currentLocalDate() {
  static const SystemLocalDate system;
  return registered ? *registered : system;
}

}  // namespace vt::services
