#pragma once
// A text key constant: turns into its text in the current language of the registered service.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/text/localization.hpp"

namespace vt::text {

class TextKey {
 public:
  /// `key` must outlive the constant (key constants use string literals).
  constexpr explicit TextKey(std::string_view key) : key_(key) {}

  /// The key itself, e.g. "TxtLevelNum".
  constexpr std::string_view key() const { return key_; }

  /// The text in the current language; the key itself while no service is registered.
  std::string str() const;

  /// Same as str(), so a key constant can be used where text is expected.
  operator std::string() const { return str(); }

  /// The text with {0}, {1} ... filled from the arguments.
  template <typename... Args>
  std::string Format(const Args&... args) const {
    if (Localization* service = serviceOrWarn()) return service->format(key_, args...);
    return std::string(key_);
  }

 private:
  Localization* serviceOrWarn() const;
  std::string_view key_;
};

}  // namespace vt::text
