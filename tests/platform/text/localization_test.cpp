/*
 * Runs the string table parser and the language service over small in-memory tables and one path
 * that does not exist. The fixture parses its table afresh for each test, so a language chosen in
 * one test is gone in the next. Lookups are checked by their result and, where text is missing, by
 * the warnings that log::Capture collects. The table tests at the end need no service: they parse
 * bad input directly and inspect the TableError it throws.
 */
#include "platform/text/localization.hpp"

#include <gtest/gtest.h>

#include "platform/base/log.hpp"

namespace vt::text {
namespace {

// Rows end in CRLF, a lone CR or LF, so the parser has to accept all three. BtnOk has an empty
// French field, which the fallback test needs. In Multi the table holds a backslash and an n,
// which the lookup turns into a real line break.
constexpr std::string_view kTable =
    "key\tEnglish\tFrench\tGerman\r\n"
    "TxtLevelNum\tLevel {0}\tNiveau {0}\tLevel {0}\r\n"
    "BtnOk\tOK\t\tOK\r\n"
    "Pair\t{0} of {1}\t{1} sur {0}\t{0} von {1}\r"
    "Multi\tone\\ntwo\tun\\ndeux\teins\\nzwei\n";

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }
  Localization service{parseStringTable(kTable, "strings.tsv")};
};

TEST_F(LocalizationTest, LooksUpAndFormatsInTheCurrentLanguage) {
  EXPECT_EQ(service.language(), "English");
  EXPECT_EQ(service.format("TxtLevelNum", 12), "Level 12");
  EXPECT_EQ(service.text("Multi"), "one\ntwo");
  ASSERT_TRUE(service.changeLanguage("French"));
  EXPECT_EQ(service.format("TxtLevelNum", 12), "Niveau 12");
  // Arguments go by index, not by position: the French text is "{1} sur {0}", so 3 fills the last
  // slot and "dix" the first.
  EXPECT_EQ(service.format("Pair", 3, "dix"), "dix sur 3");
  EXPECT_EQ(service.format("Pair", 3), "{1} sur 3") << "a placeholder without an argument stays";
  EXPECT_EQ(service.keys(), (std::vector<std::string>{"TxtLevelNum", "BtnOk", "Pair", "Multi"}));
}

TEST_F(LocalizationTest, MissingTranslationFallsBackToEnglishAndWarnsOnce) {
  log::Capture capture;
  ASSERT_TRUE(service.changeLanguage("French"));
  EXPECT_EQ(service.text("BtnOk"), "OK");
  EXPECT_EQ(service.text("BtnOk"), "OK");
  // Two lookups give one line, so the service has to remember which gaps it has reported.
  EXPECT_EQ(capture.count("\"BtnOk\" has no French text"), 1u);
  ASSERT_TRUE(service.changeLanguage("German"));
  EXPECT_EQ(service.text("BtnOk"), "OK");
  EXPECT_EQ(capture.lines().size(), 1u) << "German has the text: nothing to warn about";
}

TEST_F(LocalizationTest, MissingKeyShowsTheKeyAndWarnsOnce) {
  log::Capture capture;
  EXPECT_EQ(service.text("TxtNoSuchKey"), "TxtNoSuchKey");
  // Both lookup calls share the same record of unknown keys, hence one warning for the two.
  EXPECT_EQ(service.format("TxtNoSuchKey", 1), "TxtNoSuchKey");
  EXPECT_EQ(capture.count("unknown key \"TxtNoSuchKey\""), 1u);
}

TEST_F(LocalizationTest, LanguageChangeIgnoresCaseAndRefusesUnknownNames) {
  int changes = 0;
  auto subscription = service.subscribe([&] { ++changes; });
  EXPECT_TRUE(service.changeLanguage("gErMaN"));
  EXPECT_EQ(service.language(), "German");
  // Returns the table's own spelling and leaves the current language alone, as the German check
  // below confirms.
  EXPECT_EQ(service.findLanguage("FRENCH"), "French");
  EXPECT_FALSE(service.changeLanguage("Klingon"));
  EXPECT_FALSE(service.changeLanguage(""));
  EXPECT_EQ(service.language(), "German");
  EXPECT_EQ(changes, 1) << "a refused change tells nobody";
  EXPECT_EQ(service.languages(), (std::vector<std::string>{"English", "French", "German"}));
}

TEST_F(LocalizationTest, SubscriptionsStopWhenResetAndOutliveTheService) {
  int a = 0, b = 0;
  auto first = service.subscribe([&] { ++a; });
  LanguageSubscription second = service.subscribe([&] { ++b; });
  service.changeLanguage("French");
  second.reset();
  service.changeLanguage("German");
  // The first subscriber hears both changes; the second was reset between them.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);

  // Held by pointer so that the service can be destroyed while its token is still in scope.
  auto orphan = std::make_unique<Localization>(parseStringTable(kTable, "t"));
  LanguageSubscription token = orphan->subscribe([] {});
  EXPECT_TRUE(token.active());
  orphan.reset();
  EXPECT_FALSE(token.active());
  token.reset();  // must not touch the destroyed service
}

TEST_F(LocalizationTest, ACallbackMayUnsubscribeAnotherWhileFiring) {
  int second = 0;
  LanguageSubscription later;
  // Captures the token by reference because it is still empty here and is filled by the next
  // statement.
  auto first = service.subscribe([&] { later.reset(); });
  later = service.subscribe([&] { ++second; });
  service.changeLanguage("French");
  // Zero needs two things: callbacks run in subscription order, and one removed during the round
  // is skipped.
  EXPECT_EQ(second, 0);
}

TEST(StringTable, MalformedTablesNameFileLineAndProblem) {
  struct Case {
    const char* content;
    std::size_t line;
    const char* problem;
  };
  const Case cases[] = {
      {"key\tEnglish\tFrench\nA\ta\n", 2, "2 fields, but the header has 3"},
      {"key\tEnglish\nA\ta\r\n\r\nB\tb\nA\tagain\n", 5, "duplicate key 'A' (first on line 2)"},
      {"key\tFrench\tGerman\nA\ta\tb\n", 1, "no English column"},
      {"name\tEnglish\n", 1, "must start with 'key'"},
      {"key\tEnglish\tEnglish\n", 1, "appears twice"},
      {"", 0, "empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    try {
      parseStringTable(c.content, "bad.tsv");
      // Reached when parsing returns normally; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "accepted a malformed table";
    } catch (const TableError& error) {
      EXPECT_EQ(error.source(), "bad.tsv");
      EXPECT_EQ(error.line(), c.line);
      EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
      if (c.line > 0) {
        EXPECT_NE(std::string(error.what()).find("bad.tsv:" + std::to_string(c.line)), std::string::npos);
      }
    }
  }
}

TEST(StringTable, MissingFileIsATableError) {
  EXPECT_THROW(Localization(std::filesystem::path("/nonexistent/strings.tsv")), TableError);
}

}  // namespace
}  // namespace vt::text
