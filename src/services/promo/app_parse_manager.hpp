#pragma once
// The list of the maker's other games, read from its text table: a header line, then one game a
// line with five TAB-separated fields (id, name, icon, Android address, iOS address).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

struct AppInfo {
  std::string id;
  /// The tile's label.
  std::string name;
  /// The tile's picture, by resource name.
  std::string icon;
  /// The Android store address, with the campaign suffix appended on reading.
  std::string aaddres;
  /// The iOS store address (kept, not used).
  std::string iaddres;

  bool IsValid() const { return !aaddres.empty(); }
};

class AppParseManager {
 public:
  /// The campaign suffix appended to every Android address.
  static constexpr std::string_view kSuffix = "&utm_source=rp_lumora";

  /// Parses `text` (absent: an empty list). `fileName` names the table in log lines.
  explicit AppParseManager(const std::optional<std::string>& text, std::string fileName = "apps.tsv");

  /// Clears the list and parses `text` into it.
  void init(const std::optional<std::string>& text);
  /// One entry from line `lineNumber`; nothing for an empty line or one with fewer than five
  /// fields (logged).
  std::optional<AppInfo> ParseContent(std::string_view content, int lineNumber) const;
  /// The games, in text order.
  const std::vector<AppInfo>& GetAppList() const { return appList; }

  std::vector<AppInfo> appList;

 private:
  std::string fileName_;
};

}  // namespace vt
