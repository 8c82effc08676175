#pragma once
// The language whose texts of some keys are longest, for screenshots that show whether they fit.
#include <initializer_list>
#include <string>

#include "platform/text/localization.hpp"
#include "platform/text/text_key.hpp"

namespace vt::test {

/// The language of `strings` whose texts of `keys` add up to the most code points; the current
/// language is left as it was.
inline std::string longestLanguage(text::Localization& strings, std::initializer_list<const text::TextKey*> keys) {
  std::string best;
  std::size_t bestLength = 0;
  const std::string before = strings.language();
  for (const std::string& language : strings.languages()) {
    strings.changeLanguage(language);
    std::size_t length = 0;
    for (const text::TextKey* key : keys) {
      for (unsigned char c : strings.text(key->key())) length += (c & 0xC0) != 0x80;
    }
    if (length > bestLength) {
      bestLength = length;
      best = language;
    }
  }
  strings.changeLanguage(before);
  return best;
}

}  // namespace vt::test
