/*
 * Finds numbered placeholders such as {0} in a text, either to replace them with arguments or to
 * collect their numbers. Both uses share one scanner, so they agree on what counts as a
 * placeholder.
 */
#include "platform/text/placeholders.hpp"

#include <functional>
#include <optional>

namespace vt::text {
namespace {

// Finds "{digits}" at `open`; returns the index and the length of the placeholder.
std::optional<std::pair<int, std::size_t>> placeholderAt(std::string_view text, std::size_t open) {
  std::size_t i = open + 1;
  int index = 0;
  // At most four digits are read, which keeps `index` at 9999 or below. In "{12345}" the loop
  // stops at the 5, which is not a closing brace, so nothing is found; "{}" has no digit and fails
  // as well.
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - open <= 4) {
    index = index * 10 + (text[i] - '0');
    ++i;
  }
  if (i == open + 1 || i >= text.size() || text[i] != '}') return std::nullopt;
  return std::make_pair(index, i - open + 1);
}

void forEachPlaceholder(std::string_view text, const std::function<void(std::size_t, int, std::size_t)>& visit) {
  for (std::size_t pos = text.find('{'); pos != std::string_view::npos; pos = text.find('{', pos + 1)) {
    if (auto found = placeholderAt(text, pos)) visit(pos, found->first, found->second);
  }
}

}  // namespace

std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> args) {
  std::string out;
  out.reserve(pattern.size() + 8 * args.size());
  std::size_t copied = 0;
  forEachPlaceholder(pattern, [&](std::size_t pos, int index, std::size_t length) {
    // Returning without moving `copied` leaves the placeholder as written: "{0} of {3}" with the
    // single argument "2" becomes "2 of {3}".
    if (static_cast<std::size_t>(index) >= args.size()) return;
    out.append(pattern.substr(copied, pos - copied));
    out.append(args[static_cast<std::size_t>(index)]);
    copied = pos + length;
  });
  out.append(pattern.substr(copied));
  return out;
}

std::set<int> placeholderIndices(std::string_view pattern) {
  std::set<int> indices;
  forEachPlaceholder(pattern, [&](std::size_t, int index, std::size_t) { indices.insert(index); });
  return indices;
}

}  // namespace vt::text
