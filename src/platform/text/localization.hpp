#pragma once
// The localization service: key lookup in the current language, {0} formatting, language change.
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/language_subscription.hpp"
#include "platform/text/string_table.hpp"

namespace vt::text {

class Localization {
 public:
  /// Starts in English.
  explicit Localization(StringTable table);
  /// Loads the table file; throws TableError when it is malformed.
  explicit Localization(const std::filesystem::path& tablePath);
  /// Unregisters itself if it is the registered service.
  ~Localization();
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  /// The key's text in the current language; English when that cell is empty; the key when unknown.
  std::string text(std::string_view key) const;

  /// The key's text with {0}, {1} ... filled from `args`, each written as fmt's "{}" would.
  template <typename... Args>
  std::string format(std::string_view key, const Args&... args) const {
    const std::string strings[] = {fmt::to_string(args)..., std::string()};
    return formatArgs(key, std::span<const std::string>(strings, sizeof...(Args)));
  }

  /// The key's text with its placeholders filled from an argument list.
  std::string formatArgs(std::string_view key, std::span<const std::string> args) const;

  /// Switches to the language called `name`, ignoring letter case; false (and no change) if unknown.
  bool changeLanguage(std::string_view name);

  /// The current language, spelt as the table spells it.
  const std::string& language() const { return table_.languages[current_]; }

  /// Every language of the table, in column order.
  const std::vector<std::string>& languages() const { return table_.languages; }

  /// The table's spelling of `name` (letter case ignored), if it is one of the languages.
  std::optional<std::string> findLanguage(std::string_view name) const;

  /// True if the table has a row for `key`.
  bool hasKey(std::string_view key) const { return table_.rowOf.contains(std::string(key)); }

  /// Every key of the table, in file order.
  const std::vector<std::string>& keys() const { return table_.keys; }

  /// Calls `onChange` after every change of language until the returned token is reset or destroyed.
  [[nodiscard]] LanguageSubscription subscribe(std::function<void()> onChange);

 private:
  const std::string* cell(std::size_t row, std::size_t language) const;

  StringTable table_;
  std::size_t current_;
  std::size_t english_;
  std::shared_ptr<LanguageListeners> listeners_ = std::make_shared<LanguageListeners>();
  mutable std::set<std::string> warned_;
};

/// Makes `service` the one that key constants and bound labels use by default (nullptr clears it).
void registerLocalization(Localization* service);

/// The registered service, or nullptr.
Localization* registeredLocalization();

}  // namespace vt::text
