#include "services/promo/app_parse_manager.hpp"

#include "platform/base/log.hpp"

namespace vt {
namespace {

constexpr std::size_t kFields = 5;

std::vector<std::string_view> split(std::string_view text, auto isSeparator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || isSeparator(text[i])) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

}  // namespace

AppParseManager::AppParseManager(const std::optional<std::string>& text, std::string fileName)
    : fileName_(std::move(fileName)) {
  init(text);
}

void AppParseManager::init(const std::optional<std::string>& text) {
  appList.clear();
  if (!text) return;
  // CR and LF each end a piece, so CR LF leaves an empty one between them; the first is the header.
  const auto pieces = split(*text, [](char c) { return c == '\r' || c == '\n'; });
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const int piece = static_cast<int>(i) + 1;
    if (auto info = ParseContent(pieces[i], piece); info && info->IsValid()) appList.push_back(std::move(*info));
  }
}

std::optional<AppInfo> AppParseManager::ParseContent(std::string_view content, int lineNumber) const {
  if (content.empty()) return std::nullopt;
  const auto fields = split(content, [](char c) { return c == '\t'; });
  if (fields.size() < kFields) {
    log::warn("{}: piece {} has {} fields, 5 expected; skipped", fileName_, lineNumber, fields.size());
    return std::nullopt;
  }
  return AppInfo{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                 std::string(fields[3]) + std::string(kSuffix), std::string(fields[4])};
}

}  // namespace vt
