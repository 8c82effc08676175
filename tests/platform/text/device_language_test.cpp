/*
 * Checks how locale strings are mapped to English language names and which environment variable
 * decides the language of the device. A table covers the mapping; a fixture clears the locale
 * variables first, so the machine running the test has no influence.
 */
#include "platform/text/device_language.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace vt::text {
namespace {

TEST(DeviceLanguage, MapsLocaleStringsToLanguageNames) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // The language code decides, in either case: region, encoding and modifier are dropped, so
  // "ES_es" gives Spanish. Locales without a known language give an empty name.
  const Case cases[] = {
      {"fr_FR.UTF-8", "French"}, {"de", "German"},     {"pt_BR", "Portuguese"}, {"ru_RU.KOI8-R", "Russian"},
      {"tr_TR@euro", "Turkish"}, {"en-US", "English"}, {"ES_es", "Spanish"},    {"it_IT.utf8", "Italian"},
      {"C", ""},                 {"POSIX", ""},        {"C.UTF-8", ""},         {"", ""},
      {"xx_YY", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(languageNameForLocale(c.locale), c.language) << c.locale;
}

// Sets the three locale variables for one test and restores them afterwards.
class LocaleEnvironment : public ::testing::Test {
 protected:
  // The saved values are matched to these names by index, so both loops must go through them in
  // this order.
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  void SetUp() override {
    for (const char* v : kVariables) {
      const char* value = std::getenv(v);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      // Cleared only after its value was copied, so a test starts with none of the three set.
      unsetenv(v);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) setenv(kVariables[i], saved_[i]->c_str(), 1);
      else unsetenv(kVariables[i]);
    }
  }
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, LcAllWinsOverLcMessagesOverLang) {
  EXPECT_EQ(deviceLanguageName(), "") << "nothing set";
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(deviceLanguageName(), "German");
  setenv("LC_MESSAGES", "it_IT", 1);
  EXPECT_EQ(deviceLanguageName(), "Italian");
  setenv("LC_ALL", "", 1);
  EXPECT_EQ(deviceLanguageName(), "Italian") << "an empty variable counts as unset";
  // Unlike an empty value, "C" counts as set. It wins and gives no language, rather than passing
  // on to the Italian below it.
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(deviceLanguageName(), "");
}

}  // namespace
}  // namespace vt::text
