// Scripts as they come from outside: durations no run can wait out, a byte-order mark in front,
// and bytes that are not text, which messages show escaped.
#include "platform/engine/script.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vt {
namespace {

// The message parsing `text` stops with.
std::string errorOf(const std::string& text, const std::string& source = "s.txt") {
  try {
    parseScript(text, source);
  } catch (const ScriptError& e) {
    return e.what();
  }
  return "no error";
}

TEST(ScriptInput, DurationsPastADayAndPlacesPastAnyWindowAreRefused) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"wait 1e300\n", "s.txt:1: seconds are 0 to 86400, not \"1e300\""},
      {"wait 1e15\n", "s.txt:1: seconds are 0 to 86400, not \"1e15\""},
      {"background 1e300\n", "s.txt:1: seconds are 0 to 86400, not \"1e300\""},
      {"background 86400.5\n", "s.txt:1: seconds are 0 to 86400, not \"86400.5\""},
      {"wait inf\n", "s.txt:1: expected seconds but found \"inf\""},
      {"background nan\n", "s.txt:1: expected seconds but found \"nan\""},
      // Found by fuzzing: a tap past the float range lands at infinity.
      {"tap 1e50 800\n", "s.txt:1: expected a pixel x (from -16384 to 16384) but found \"1e50\""},
      {"tap 10 -20000\n", "s.txt:1: expected a pixel y (from -16384 to 16384) but found \"-20000\""},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.message);
  EXPECT_DOUBLE_EQ(parseScript("wait 86400\n", "s.txt").at(0).seconds, 86400);
}

TEST(ScriptInput, AByteOrderMarkInFrontIsSkipped) {
  const auto script = parseScript("\xEF\xBB\xBFwait 1\nclick GameStart\n", "s.txt");
  ASSERT_EQ(script.size(), 2u);
  EXPECT_EQ(script[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_EQ(errorOf("wait 1\n\xEF\xBB\xBFwait 1\n"), "s.txt:2: unknown command \"\\xef\\xbb\\xbfwait\"")
      << "only in front";
}

TEST(ScriptInput, WhatIsNotPrintableIsEscapedInMessages) {
  const std::string binary("\x7f" "ELF\x02\x01\x01", 7);
  EXPECT_EQ(errorOf(binary + "\n", "s.bin"), "s.bin:1: unknown command \"\\x7fELF\\x02\\x01\\x01\"");
  EXPECT_EQ(errorOf("wait 1\xff\n"), "s.txt:1: expected seconds but found \"1\\xff\"");
}

}  // namespace
}  // namespace vt
