/*
 * Checks that text keys resolve through whichever language service is registered globally, and
 * that the string table on disk agrees with the keys compiled into the program. The fixture loads
 * that table and registers its service before each test, then unregisters it afterwards. Keys hold
 * no text of their own, so a language change shows at the next read. The last tests cover keys
 * without a service and the placeholder helpers alone.
 */
#include "platform/text/text_key.hpp"

#include <gtest/gtest.h>

#include "platform/base/log.hpp"
#include "platform/text/placeholders.hpp"
#include "services/text/r3_strings.hpp"

namespace vt::text {
namespace {

class ShippedStrings : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setStdoutEnabled(false);
    registerLocalization(&service);
  }
  // Runs before the service member is destroyed, so the global pointer does not outlast a test.
  void TearDown() override { registerLocalization(nullptr); }
  Localization service{std::filesystem::path(VT_ASSET_DIR) / "tables" / "strings.tsv"};
};

TEST_F(ShippedStrings, EveryKeyIsTranslatedInEveryLanguageWithEnglishPlaceholders) {
  ASSERT_GE(service.languages().size(), 6u);
  std::vector<std::string> r3Keys;
  for (const TextKey* key : R3::strings::allKeys) r3Keys.emplace_back(key->key());
  EXPECT_EQ(service.keys(), r3Keys) << "the table holds exactly the R3 keys, in the same order";

  log::Capture capture;
  for (const std::string& language : service.languages()) {
    ASSERT_TRUE(service.changeLanguage(language));
    for (const TextKey* key : R3::strings::allKeys) {
      // A copy, because the language is switched to English and back before the text is compared.
      const std::string text = key->str();
      EXPECT_FALSE(text.empty()) << key->key() << " in " << language;
      ASSERT_TRUE(service.changeLanguage("English"));
      const auto english = placeholderIndices(key->str());
      // Without switching back, the remaining keys of this round would be read in English.
      ASSERT_TRUE(service.changeLanguage(language));
      EXPECT_EQ(placeholderIndices(text), english) << key->key() << " in " << language;
    }
  }
  // The message is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(capture.lines().empty()) << "no fallback was needed: " << capture.lines().front();
}

TEST_F(ShippedStrings, KeyConstantsFollowTheCurrentLanguage) {
  EXPECT_EQ(R3::strings::TxtLevelNum.Format(12), "Level 12");
  EXPECT_EQ(std::string(R3::strings::TxtPassTips.Format(3)), "Next level in 3");
  const std::string shownByCode = R3::strings::BtnClose;
  ASSERT_TRUE(service.changeLanguage("german"));
  EXPECT_EQ(R3::strings::BtnClose.str(), "Schließen");
  EXPECT_EQ(R3::strings::TxtLevelNum.Format(12), "Level 12");
  EXPECT_EQ(R3::strings::TxtFailTips.Format(0), "Neuer Versuch in 0");
  EXPECT_EQ(shownByCode, "Close") << "text taken before the change keeps its language";
}

TEST(TextKey, WithoutAServiceShowsTheKey) {
  registerLocalization(nullptr);
  log::setStdoutEnabled(false);
  EXPECT_EQ(R3::strings::TxtSkins.str(), "TxtSkins");
  // The key itself has no placeholder, so the argument leaves no trace.
  EXPECT_EQ(R3::strings::TxtLevelNum.Format(3), "TxtLevelNum");
}

TEST(TextKey, ADestroyedServiceUnregistersItself) {
  {
    Localization service(parseStringTable("key\tEnglish\nA\ta\n", "t"));
    registerLocalization(&service);
    EXPECT_EQ(registeredLocalization(), &service);
  }
  EXPECT_EQ(registeredLocalization(), nullptr);
}

TEST(Placeholders, FillsEveryOccurrenceAndLeavesOtherBracesAlone) {
  const std::string args[] = {"7", "x"};
  // With two arguments, {2} has nothing to fill it and stays, as do the non-numeric braces and the
  // unclosed one.
  EXPECT_EQ(fillPlaceholders("{0}+{0}={1} {a} {} {2} {", args), "7+7=x {a} {} {2} {");
  EXPECT_EQ(placeholderIndices("{1} of {0}, {1}, {x}"), (std::set<int>{0, 1}));
}

}  // namespace
}  // namespace vt::text
