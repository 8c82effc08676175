#include "platform/text/device_language.hpp"

#include <array>
#include <cstdlib>
#include <utility>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vt::text {
namespace {

// ISO 639-1 codes (and the 639-2 ones some systems use) to the names the service spells.
constexpr std::array<std::pair<std::string_view, std::string_view>, 34> kLanguages{{
    {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    {"zh", "Chinese"},    {"eng", "English"},   {"fra", "French"},    {"deu", "German"},
    {"spa", "Spanish"},   {"rus", "Russian"},
}};

}  // namespace

std::string languageNameForLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; some systems write en-US.
  const std::size_t end = locale.find_first_of("_-.@");
  std::string code(locale.substr(0, end));
  for (char& c : code) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const auto& [iso, name] : kLanguages) {
    if (iso == code) return std::string(name);
  }
  return "";
}

#ifdef __EMSCRIPTEN__
// The browser's own language; the environment a page gets says nothing about the player.
EM_JS(char*, vt_browser_language, (), {
  const language = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  const size = lengthBytesUTF8(language) + 1;
  const copy = _malloc(size);
  stringToUTF8(language, copy, size);
  return copy;
});
#endif

std::string deviceLanguageName() {
#ifdef __EMSCRIPTEN__
  // The script allocates the string with malloc, so this side owns it and must free it once it is
  // copied.
  char* browser = vt_browser_language();
  const std::string locale = browser ? browser : "";
  std::free(browser);
  return languageNameForLocale(locale);
#endif
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable with text decides, even if its locale names no language: LC_ALL=C with
    // LANG=de_DE gives "", not "German".
    if (value && *value) return languageNameForLocale(value);
  }
  return "";
}

}  // namespace vt::text
