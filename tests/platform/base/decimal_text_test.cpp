#include "platform/base/decimal_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace vt {
namespace {

// The strtod reader stands in for from_chars in the browser build: on every input both must stop
// at the same place with the same outcome and value.
TEST(DecimalTextTest, TheStrtodReaderAgreesWithFromChars) {
  const std::string cases[] = {"0",    "1.5",   "-2.25", ".5",  "5.",   "1e3",   "1E-2", "-0",     "12abc",
                               "",     " 1",    "+1",    "-",   "abc",  "0x1A",  "-0x2", "1e999",  "inf",
                               "-nan", "1.5.2", "3 4",   "1e",  "1e+",  "007",   "1_0",  "2.5e-3x"};
  for (const std::string& text : cases) {
    double expected = -7, got = -7;
    const auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
    const DecimalRead read = readDecimalWithStrtod(text, got);
    EXPECT_EQ(read.error, want.ec) << '"' << text << '"';
    EXPECT_EQ(read.end - text.data(), want.ptr - text.data()) << '"' << text << '"';
    if (want.ec == std::errc() && expected == expected) {
      EXPECT_EQ(got, expected) << '"' << text << '"';
    }
  }
}

}  // namespace
}  // namespace vt
