#include "app/option_checks.hpp"

#include "platform/base/decimal_text.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

namespace vt::app {

std::string checkLevelNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Reading has to stop at the very end of the text, so "12abc" and "1.5" are refused, as is a
  // number too large for an int.
  if (text.empty() || error != std::errc{} || stop != end || value < 1) {
    return fmt::format("a level is a whole number from 1 to {}; \"{}\" is not one", std::numeric_limits<int>::max(),
                       text);
  }
  return {};
}

std::string checkRunSeconds(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = readDecimal(text, value);
  // The finite test is needed for NaN, which neither range comparison would catch.
  if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(value) || value <= 0 ||
      value > kMaxRunSeconds) {
    return fmt::format("seconds are a number above 0 and at most {}; \"{}\" is not one", kMaxRunSeconds, text);
  }
  return {};
}

std::string checkSeed(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) {
    return fmt::format("a seed is a whole number from 0 to {}; \"{}\" is not one",
                       std::numeric_limits<std::uint64_t>::max(), text);
  }
  return {};
}

std::string checkDataDir(const std::string& text) {
  if (text.empty()) return "an empty data dir names no folder; leave --data-dir out for the usual one";
  return {};
}

}  // namespace vt::app
