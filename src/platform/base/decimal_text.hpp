#pragma once
// Reads a decimal number the way std::from_chars does (no locale, no leading spaces or '+'), also
// where the standard library has from_chars for integers only (the browser build's).
#include <string_view>
#include <system_error>

namespace vt {

struct DecimalRead {
  /// Where reading stopped: the first character that is not part of the number.
  const char* end;
  /// std::errc() when a number was read; invalid_argument when none starts the text,
  /// result_out_of_range when it does not fit a double.
  std::errc error;
};

/// Reads a double from the start of `text` into `value` (left as it was on error).
DecimalRead readDecimal(std::string_view text, double& value);

/// The same through strtod, for a library without from_chars for doubles; kept apart so that it
/// can be checked against from_chars where both exist.
DecimalRead readDecimalWithStrtod(std::string_view text, double& value);

}  // namespace vt
