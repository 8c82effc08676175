#pragma once
// Numbered placeholders {0}, {1} ... inside translated texts.
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace vt::text {

/// Replaces every {i} with args[i]; a placeholder without an argument stays as written.
std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> args);

/// The indices of the placeholders that occur in `pattern`.
std::set<int> placeholderIndices(std::string_view pattern);

}  // namespace vt::text
