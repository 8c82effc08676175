#pragma once
// Writing strings into JSON text.
#include <string>
#include <string_view>

namespace vt::services {

/// `text` as a JSON string literal, quotes included. UTF-8 passes through; quotes, backslashes
/// and control characters are escaped.
std::string JsonString(std::string_view text);

/// `value` as a JSON number; JSON has no NaN or infinity, so those become null.
std::string JsonNumber(double value);

}  // namespace vt::services
