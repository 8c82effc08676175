#include "services/promo/app_parse_manager.hpp"

#include "core/table_rows.hpp"
#include "platform/base/log.hpp"

#include <stdexcept>

namespace vt {
namespace {

// The order here fixes the indexes ParseContent uses: f[0] is the id, f[3] the Android address.
constexpr std::string_view kFields[] = {"id", "name", "icon", "android", "ios"};

}  // namespace

AppParseManager::AppParseManager(const std::optional<std::string>& text, std::string fileName)
    : fileName_(std::move(fileName)) {
  init(text);
}

void AppParseManager::init(const std::optional<std::string>& text) {
  // Cleared before the check, so absent text leaves an empty list and not the previous one.
  appList.clear();
  if (!text) return;
  // The header and empty lines are skipped by the table reader; a short line is skipped here.
  ForEachTableRow(*text, [this](std::string_view row, int line) {
    if (auto info = ParseContent(row, line); info && info->IsValid()) appList.push_back(std::move(*info));
  });
}

std::optional<AppInfo> AppParseManager::ParseContent(std::string_view content, int lineNumber) const {
  if (content.empty()) return std::nullopt;
  try {
    const auto f = SplitTableRow(content, kFields);
    // The suffix starts with "&", so the table's Android address must already carry a query:
    // "page?id=a" turns into "page?id=a&utm_source=" and so on.
    return AppInfo{std::string(f[0]), std::string(f[1]), std::string(f[2]), std::string(f[3]) + std::string(kSuffix),
                   std::string(f[4])};
  } catch (const std::invalid_argument& bad) {
    log::warn("{}:{}: {}; skipped", fileName_, lineNumber, bad.what());
    return std::nullopt;
  }
}

}  // namespace vt
