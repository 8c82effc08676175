/*
 * Reads a double from the start of a text, through from_chars where the library offers it for
 * doubles and otherwise through strtod with its wider grammar screened off.
 */
#include "platform/base/decimal_text.hpp"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace vt {

DecimalRead readDecimalWithStrtod(std::string_view text, double& value) {
  // strtod takes what from_chars refuses: leading spaces, a '+', hexadecimal. Refuse them first.
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  const bool starts = text.size() > sign && (isDigit(text[sign]) || text[sign] == '.' || text[sign] == 'i' ||
                                             text[sign] == 'I' || text[sign] == 'n' || text[sign] == 'N');
  if (!starts) return {text.data(), std::errc::invalid_argument};
  // strtod needs a terminated string, which a view does not promise; what it used is then measured
  // as an offset and applied to `text`.
  std::string copy(text);
  // Hexadecimal is not decimal: read only up to its 'x', as from_chars would.
  if (copy.size() > sign + 1 && copy[sign] == '0' && (copy[sign + 1] == 'x' || copy[sign + 1] == 'X')) {
    // "-0x1F" is cut to "-0", so reading stops at the 'x'.
    copy.resize(sign + 1);
  }
  char* stop = nullptr;
  // strtod does not clear errno, so an old ERANGE would fail a good number.
  errno = 0;
  const double read = std::strtod(copy.c_str(), &stop);
  const std::size_t used = static_cast<std::size_t>(stop - copy.c_str());
  if (used == 0) return {text.data(), std::errc::invalid_argument};
  if (errno == ERANGE) return {text.data() + used, std::errc::result_out_of_range};
  value = read;
  return {text.data() + used, std::errc()};
}

DecimalRead readDecimal(std::string_view text, double& value) {
#ifdef __cpp_lib_to_chars
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return {end, error};
#else
  return readDecimalWithStrtod(text, value);
#endif
}

}  // namespace vt
