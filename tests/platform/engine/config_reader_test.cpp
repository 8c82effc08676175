// Typed reads from a settings file, and messages that say where and what is wrong.
#include "platform/engine/config_reader.hpp"

#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace vt {
namespace {

const char* kText = R"(
top = 3
[a]
n = 2.5
i = 7
flag = true
word = "hi"
v2 = [1, 2]
v3 = [1.5, 2, -3]
hex = "#ff000080"
rgb = [0, 0.5, 1]
ints = [1, 2, 3]
[[a.list]]
x = 1
[[a.list]]
x = 2
)";

TEST(ConfigReader, ReadsEveryTypeThroughSectionsAndArrays) {
  const ConfigReader root = ConfigReader::parse(kText, "test.toml");
  const ConfigReader a = root.section("a");
  EXPECT_EQ(root.getInt("top"), 3);
  EXPECT_FLOAT_EQ(a.getFloat("n"), 2.5f);
  EXPECT_FLOAT_EQ(a.getFloat("i"), 7.f) << "an integer is a number too";
  EXPECT_TRUE(a.getBool("flag"));
  EXPECT_EQ(a.getString("word"), "hi");
  EXPECT_EQ(a.getVec2("v2"), glm::vec2(1, 2));
  EXPECT_EQ(a.getVec3("v3"), glm::vec3(1.5f, 2, -3));
  // The last two of eight hex digits are the alpha: 0x80 is 128 of 255. The three-number form
  // below has no alpha and gets 1.
  EXPECT_NEAR(a.getColor("hex").a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(a.getColor("rgb"), glm::vec4(0, 0.5f, 1, 1));
  EXPECT_EQ(a.getIntArray("ints"), (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(a.arraySize("list"), 2u);
  EXPECT_EQ(a.element("list", 1).getInt("x"), 2);
  // Paths count array elements from 0, so the second [[a.list]] is a.list[1].
  EXPECT_EQ(a.element("list", 1).path(), "a.list[1]");
  EXPECT_TRUE(a.has("word"));
  EXPECT_FALSE(a.has("nothing"));
}

TEST(ConfigReader, ErrorsNameFileLineKeyAndExpectation) {
  const ConfigReader root = ConfigReader::parse(kText, "test.toml");
  const ConfigReader a = root.section("a");
  struct Case {
    // The read is wrapped in a function so that it runs, and throws, inside the try block of the
    // loop and not while the table is built.
    std::function<void()> read;
    std::string message;
  };
  // Messages are matched as parts of the whole text, so a case may leave out the file and line. An
  // integer passes as a number but 2.5 does not pass as an integer. A missing key has no line to
  // report, so the file name stands alone. A key such as v3[2] reaches into an array, here to the
  // -3, and limits given by the caller replace the usual 100000 either way.
  const Case cases[] = {
      {[&] { a.getFloat("word"); }, "test.toml:7: key \"a.word\" must be a number from -100000 to 100000 (found a string)"},
      {[&] { a.getInt("n"); }, "key \"a.n\" must be an integer from -100000 to 100000 (found 2.5)"},
      {[&] { a.getInt("i", 0, 5); }, "must be an integer from 0 to 5"},
      {[&] { a.getString("missing"); }, "test.toml: missing key \"a.missing\" (a string expected)"},
      {[&] { a.getVec3("v2"); }, "an array of 3 numbers"},
      {[&] { a.getColor("word"); }, "a colour"},
      {[&] { a.getPositive("v3[2]"); }, "key \"a.v3[2]\" must be a number above 0 and at most 100000 (found -3)"},
      {[&] { a.getFloat("i", 0, 5); }, "key \"a.i\" must be a number from 0 to 5 (found 7)"},
      {[&] { a.element("list", 5); }, "missing key \"a.list[5]\""},
      {[] { ConfigReader::parse("x = [", "bad.toml"); }, "bad.toml:1:"},
  };
  for (const Case& c : cases) {
    try {
      c.read();
      // Reached when the read was accepted, which is a failure too: without this line a missing
      // check would pass unnoticed.
      ADD_FAILURE() << "no error, expected: " << c.message;
    } catch (const ConfigError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Values no scene holds stop the reading, with the value as written: NaN, infinities, numbers that
// are finite in the file but infinite as floats, and absurd sizes.
TEST(ConfigReader, AbsurdNumbersAreRefusedShowingTheValue) {
  const ConfigReader root = ConfigReader::parse(R"(
nan = nan
inf = -inf
huge = 1e300
big = 1e30
count = 1000000000
sizes = [1, 1e38]
)", "absurd.toml");
  // NaN compares false with both limits, so a check that looks for values below or above the range
  // would let it through. 1e300 becomes infinite as a float, yet the message must show 1e+300, so
  // the value as read has to be kept for it. 1e30 fits a float and is refused for its size alone.
  // In the array, 1 passes and the message names the element at fault, sizes[1].
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { root.getFloat("nan"); }, "absurd.toml:2: key \"nan\" must be a number from -100000 to 100000 (found nan)"},
      {[&] { root.getFloat("inf"); }, "(found -inf)"},
      {[&] { root.getPositive("huge"); }, "must be a number above 0 and at most 100000 (found 1e+300)"},
      {[&] { root.getPositive("big"); }, "(found 1e+30)"},
      {[&] { root.getPositive("nan"); }, "(found nan)"},
      {[&] { root.getInt("count"); }, "must be an integer from -100000 to 100000 (found 1000000000)"},
      {[&] { root.getVec2("sizes"); }, "key \"sizes[1]\" must be a number from -100000 to 100000 (found 1e+38)"},
  };
  for (const auto& [read, message] : cases) {
    try {
      read();
      ADD_FAILURE() << "no error, expected: " << message;
    } catch (const ConfigError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

// The start reads the scene file several times and parses it once: a file that changed between
// two reads, or another file, must never be answered from the last parse.
TEST(ConfigReader, AReadFileIsParsedAgainOnlyWhenItsTextChanged) {
  testkit::TempDir dir;
  const auto write = [](const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; };
  const std::filesystem::path scene = dir.path() / "scene.toml";
  const std::filesystem::path other = dir.path() / "other.toml";
  struct Step {
    const std::filesystem::path* file;
    const char* text;
    int expected;
  };
  const Step steps[] = {
      {&scene, "n = 1\n", 1}, {&scene, "n = 1\n", 1}, {&scene, "n = 2\n", 2},
      {&other, "n = 4\n", 4}, {&scene, "n = 3\n", 3}, {&scene, "n = 3\n", 3},
  };
  for (const Step& step : steps) {
    write(*step.file, step.text);
    EXPECT_EQ(ConfigReader::load(*step.file).getInt("n", 0, 10), step.expected) << step.file->filename() << " " << step.text;
  }
  // The same text in another file: its messages name that file.
  write(other, "n = 3\n");
  try {
    (void)ConfigReader::load(other).getInt("missing");
    ADD_FAILURE() << "a missing key is refused";
  } catch (const ConfigError& error) {
    EXPECT_NE(std::string(error.what()).find("other.toml"), std::string::npos) << error.what();
  }
  write(scene, "n = \n");
  EXPECT_THROW(ConfigReader::load(scene), ConfigError) << "bad text is refused even after good text was read";
}

}  // namespace
}  // namespace vt
