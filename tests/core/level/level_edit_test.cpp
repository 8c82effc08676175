/*
 * Feeds tab-separated level text to LevelEdit and checks either the entries it changes in the
 * level table or the error it raises. Start() acts on flags: DoReset parses DataText into
 * EditLevelDatas and writes those rows over the table by position, and DoPrint logs the table.
 * LevelEdit is not handed a manager, so one must be alive when it runs. Parsed rows stay in
 * EditLevelDatas, which is why tests that apply several texts clear it or take a fresh LevelEdit.
 */
#include "core/level/level_edit.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/level/level_manager.hpp"
#include "platform/base/log.hpp"

namespace vt {
namespace {

constexpr const char* kHeader = "levelNumber\tballNumber\tplayerNumber\tkeeper\twind";

// Holds a fully generated table and an editor for it, with log output kept off the console while a
// test runs.
class LevelEditTest : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }
  void TearDown() override { log::setStdoutEnabled(true); }

  /// Parses and applies `content` as the text of "levels.tsv".
  void Apply(std::string content) {
    edit.DataText = LevelDataText{"levels.tsv", std::move(content)};
    // Without this flag Start() leaves the text unread.
    edit.DoReset = true;
    edit.Start();
  }

  /// The message of the LevelDataError that applying `content` raises.
  std::string ErrorOf(std::string content) {
    // Only LevelDataError is caught. Another exception type escapes and fails the test, and
    // accepted text is reported as a failure with an empty message returned.
    try {
      Apply(std::move(content));
    } catch (const LevelDataError& error) {
      return error.what();
    }
    ADD_FAILURE() << "the text was accepted";
    return {};
  }

  // Must be alive before the editor runs, since the editor looks for an existing manager.
  LevelManager manager;
  LevelEdit edit;
};

// Tells whether an entry still has its generated values in the five columns that text can change.
// Keeper and wind are compared with 0, which the generator gives every level; the rotation fields
// are not compared.
bool SameAsGenerated(const Level& entry, int n) {
  const Level generated(n, LevelProgressWriter{});
  return entry.levelNumber == generated.levelNumber && entry.ballNumber == generated.ballNumber &&
         entry.playerNumber == generated.playerNumber && entry.keeper == 0 && entry.wind == 0;
}

TEST_F(LevelEditTest, HeaderOnlyChangesNothing) {
  // A header alone, a header followed by a blank CR LF line, and no text at all must each yield no
  // rows.
  for (const char* text : {"levelNumber\tballNumber\tplayerNumber\tkeeper\twind",
                           "levelNumber\tballNumber\tplayerNumber\tkeeper\twind\r\n\r\n", ""}) {
    Apply(text);
    EXPECT_TRUE(edit.EditLevelDatas.empty());
  }
  for (int k = 1; k <= Level::maxLevel; ++k) ASSERT_TRUE(SameAsGenerated(manager.GetLevel(k), k));
}

TEST_F(LevelEditTest, RowsApplyByPositionIncludingTheLast) {
  // Blank lines, lone CRs and CR LF pairs are all skipped; fields after the fifth are ignored.
  Apply(std::string(kHeader) + "\r\n\r\n50\t7\t3\t1\t0\r\r\n\n60\t8\t2\t0\t4\tnote\n\n");

  ASSERT_EQ(edit.EditLevelDatas.size(), 2u);
  // Position picks the entry, not the number in the row: the row numbered 50 lands in entry 1,
  // which then reports levelNumber 50.
  const Level& first = manager.GetLevel(1);
  EXPECT_EQ(first.levelNumber, 50);
  EXPECT_EQ(first.ballNumber, 7);
  EXPECT_EQ(first.playerNumber, 3);
  EXPECT_EQ(first.keeper, 1);
  EXPECT_EQ(first.wind, 0);
  // Columns the text does not carry keep their generated values.
  EXPECT_EQ(first.rotateDelay, 14.0f);
  EXPECT_EQ(first.rotateEaseType, 1);

  const Level& last = manager.GetLevel(2);
  EXPECT_EQ(last.levelNumber, 60);
  EXPECT_EQ(last.ballNumber, 8);
  EXPECT_EQ(last.playerNumber, 2);
  EXPECT_EQ(last.keeper, 0);
  EXPECT_EQ(last.wind, 4);

  // The entries the rows name by number are untouched.
  EXPECT_TRUE(SameAsGenerated(manager.GetLevel(50), 50));
  EXPECT_TRUE(SameAsGenerated(manager.GetLevel(60), 60));
  EXPECT_TRUE(SameAsGenerated(manager.GetLevel(3), 3));
}

TEST_F(LevelEditTest, StartRunsOnlyWhatItsFlagsAsk) {
  log::Capture capture;
  edit.DataText = LevelDataText{"levels.tsv", std::string(kHeader) + "\n1\t9\t1\t1\t0\n"};
  // Text is present but neither flag is set, so no row is parsed and nothing is logged.
  edit.Start();
  EXPECT_TRUE(edit.EditLevelDatas.empty());
  EXPECT_TRUE(capture.lines().empty());

  edit.DataText.reset();
  edit.DoReset = true;
  // A reset without text is allowed and leaves the table as generated.
  edit.Start();
  EXPECT_TRUE(SameAsGenerated(manager.GetLevel(1), 1));

  edit.DoReset = false;
  edit.DoPrint = true;
  edit.Start();
  // The capture was not cleared, so four lines are the separator and the three count lists of this
  // print, and the reset before it logged nothing.
  EXPECT_EQ(capture.lines().size(), 4u);
}

TEST_F(LevelEditTest, MalformedTextNamesFileLineAndProblem) {
  const std::string h = std::string(kHeader) + "\n";
  struct Case {
    std::string text;
    // Only the start of the message is compared, so a case may leave out its tail.
    std::string expected;
  };
  const Case cases[] = {
      {h + "1\t2\t3\t4\n", "levels.tsv:2: expected at least 5 tab-separated fields"},
      {h + "1\t6\t0\t0\t0\n2\n", "levels.tsv:3: expected at least 5 tab-separated fields"},
      {h + "1\t2\tx\t4\t5\n", "levels.tsv:2: field 3 (playerNumber) is not a decimal integer: \"x\""},
      {h + "1\t\t3\t4\t5\n", "levels.tsv:2: field 2 (ballNumber) is not a decimal integer: \"\""},
      {h + "\n\n1\t1.5\t3\t4\t5\n", "levels.tsv:4: field 2 (ballNumber) is not a decimal integer: \"1.5\""},
      {h + "1\t2\t3\t1\t+-5\n", "levels.tsv:2: field 5 (wind) is not a decimal integer: \"+-5\""},
      {h + "1\t2\t3\t 4\t5\n", "levels.tsv:2: field 4 (keeper) is not a decimal integer: \" 4\""},
      {h + "1\t2\t3\t1\t99999999999\n", "levels.tsv:2: field 5 (wind) is out of the 32-bit range"},
      // CR LF ends one physical line; a blank line still counts as one.
      {std::string(kHeader) + "\r\n1\t6\t0\t0\t0\r\n\r\n2\t6\t2\t0\t0 \r\n",
       "levels.tsv:4: field 5 (wind) is not a decimal integer: \"0 \""},
      // A lone CR ends a line too.
      {std::string(kHeader) + "\r1\t6\t0\t0\t0\rbad\r", "levels.tsv:3: expected at least 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Drops rows an earlier case may have parsed before its error, such as the good row ahead of
    // the short one in the second case.
    edit = LevelEdit{};
    const std::string message = ErrorOf(c.text);
    // rfind with position 0 can match only at the start, so 0 means the message begins with the
    // expected text.
    EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
  }
}

TEST_F(LevelEditTest, MoreRowsThanEntriesIsRejected) {
  std::string text = std::string(kHeader) + "\n";
  for (int n = 1; n <= Level::maxLevel + 1; ++n) text += std::to_string(n) + "\t6\t2\t0\t0\n";
  const std::string message = ErrorOf(text);
  EXPECT_EQ(message, "levels.tsv:1202: more rows than the level table has entries (1200)");

  // Rows added by hand past the table end are not dropped silently either.
  LevelEdit byHand;
  // Adding rows checks no limit; the excess is found when EditLevel writes them to the table.
  for (int n = 1; n <= Level::maxLevel + 1; ++n) byHand.CreateNewLevel("1\t6\t2\t0\t0");
  EXPECT_THROW(byHand.EditLevel(), std::out_of_range);
}

TEST_F(LevelEditTest, CreateNewLevelParsesOneLine) {
  edit.CreateNewLevel("");
  EXPECT_TRUE(edit.EditLevelDatas.empty());
  // A leading plus is accepted, and fields after the fifth are ignored as they are in a whole
  // file.
  edit.CreateNewLevel("3\t+7\t2\t1\t-4\textra\tfields");
  ASSERT_EQ(edit.EditLevelDatas.size(), 1u);
  const EditLevelData& row = edit.EditLevelDatas[0];
  EXPECT_EQ(row.levelNumber, 3);
  EXPECT_EQ(row.ballNumber, 7);
  EXPECT_EQ(row.playerNumber, 2);
  EXPECT_EQ(row.keeper, 1);
  EXPECT_EQ(row.wind, -4);
  EXPECT_THROW(edit.CreateNewLevel("1\t2\t3"), std::invalid_argument);
}

TEST_F(LevelEditTest, PrintLevelDataLogsTheCountsOfEveryEntry) {
  // Five entries keep the expected lines short and show that the print follows the table's current
  // size, not Level::maxLevel.
  manager.levels.erase(manager.levels.begin() + 5, manager.levels.end());
  log::Capture capture;
  edit.PrintLevelData();
  const std::vector<std::string> expected{
      "--------------------------",
      "levelNumber 1 2 3 4 5",
      "ballNumber 6 6 6 6 5",
      "playerNumber 0 2 3 5 6",
  };
  EXPECT_EQ(capture.lines(), expected);

  // The buffers keep what was appended; PrintData writes them as they stand.
  capture.clear();
  // The three calls append to the level, ball and player lines in that order, without clearing
  // what PrintLevelData built.
  edit.TemString(" x");
  edit.TemString1(" y");
  edit.TemString2(" z");
  edit.PrintData();
  EXPECT_EQ(capture.lines()[1], "levelNumber 1 2 3 4 5 x");
  EXPECT_EQ(capture.lines()[2], "ballNumber 6 6 6 6 5 y");
  EXPECT_EQ(capture.lines()[3], "playerNumber 0 2 3 5 6 z");
}

// Uses no fixture, so no LevelManager exists. The text is well formed, which leaves the missing
// manager as the only reason to throw.
TEST(LevelEditWithoutManager, SaysWhatIsMissing) {
  LevelEdit edit;
  edit.DataText = LevelDataText{"levels.tsv", "header\n1\t6\t0\t0\t0\n"};
  EXPECT_THROW(edit.init(), std::logic_error);
  EXPECT_THROW(edit.PrintLevelData(), std::logic_error);
}

// Every column has the range the match can play and the screen can show; a row outside it stops
// start-up at its line, before anything hangs, runs out of memory or softlocks.
TEST_F(LevelEditTest, ValuesOutsideTheirColumnsRangeNameTheLineAndTheRange) {
  struct Case {
    const char* row;
    const char* message;
  };
  const Case cases[] = {
      {"1\t6\t100000\t0\t0", "levels.tsv:3: field 3 (playerNumber) is 100000; it must be from 0 to 16"},
      {"1\t1000000\t0\t0\t0", "levels.tsv:3: field 2 (ballNumber) is 1000000; it must be from 1 to 20"},
      {"1\t1000000000\t0\t0\t0", "levels.tsv:3: field 2 (ballNumber) is 1000000000; it must be from 1 to 20"},
      {"1\t0\t0\t0\t0", "levels.tsv:3: field 2 (ballNumber) is 0; it must be from 1 to 20"},
      {"1\t-3\t0\t0\t0", "levels.tsv:3: field 2 (ballNumber) is -3; it must be from 1 to 20"},
      {"1\t6\t-1\t0\t0", "levels.tsv:3: field 3 (playerNumber) is -1; it must be from 0 to 16"},
      {"1\t6\t0\t7\t0", "levels.tsv:3: field 4 (keeper) is 7; it must be from 0 to 1"},
      {"0\t6\t0\t0\t0", "levels.tsv:3: field 1 (levelNumber) is 0; it must be from 1 to 2147483647"},
      {"1\t6\t0\t0\t101", "levels.tsv:3: field 5 (wind) is 101; it must be from -100 to 100"},
  };
  for (const Case& c : cases) {
    // Apply does not empty the list itself, so rows kept from the previous case are removed here.
    edit.EditLevelDatas.clear();
    EXPECT_EQ(ErrorOf(std::string(kHeader) + "\n1\t6\t0\t0\t0\n" + c.row + "\n"), c.message);
  }
  edit.EditLevelDatas.clear();
  // The first row holds the lower limits of the last four columns (1, 0, 0, -100) and the second
  // the upper ones (20, 16, 1, 100). A refusal would throw out of Apply and fail the test.
  Apply(std::string(kHeader) + "\n1\t1\t0\t0\t-100\n2\t20\t16\t1\t100\n");
  EXPECT_EQ(manager.GetLevel(2).ballNumber, 20) << "both ends of each range are taken";
}

}  // namespace
}  // namespace vt
