#pragma once
// The device's language, named as the localization service names languages.
#include <string>
#include <string_view>

namespace vt::text {

/// The language name of a locale string such as "fr_FR.UTF-8" or "de" ("French", "German");
/// "" for "C", "POSIX", an empty string or an unknown code.
std::string languageNameForLocale(std::string_view locale);

/// The language of LC_ALL, else LC_MESSAGES, else LANG (the first that is set and not empty);
/// "" when none is set or the locale names no language.
std::string deviceLanguageName();

}  // namespace vt::text
