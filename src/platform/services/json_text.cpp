/*
 * Turns text and numbers into JSON tokens that can be placed in a line as they are, with the
 * quotes of strings included.
 */
#include "platform/services/json_text.hpp"

#include <fmt/format.h>

#include <cmath>

namespace vt::services {

std::string JsonString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += fmt::format("\\u{:04x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  // Shortest text that reads back as the same double: 1 stays "1", 0.1 stays "0.1".
  return fmt::format("{}", value);
}

}  // namespace vt::services
