/*
 * Checks how analytics events become JSON lines and how these are appended to a file in a data
 * directory. The line format is tested alone on a pure function; the other tests drive a sink
 * object on a temporary directory and read its file back as raw bytes. State kept by the sink,
 * such as the collection switch and whether the current outage was already reported, is tested by
 * the order of calls within a test.
 */
#include "platform/services/file_analytics.hpp"

#include "platform/base/log.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace vt::services {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The empty braces make a default iterator, which marks the end of the stream. A file that could
  // not be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct LineCase {
  const char* label;
  std::string name;
  std::string param;
  double value;
  std::string expected;
};

TEST(AnalyticsEventLine, WritesOneJsonObjectWithEscapedStrings) {
  // The expected texts are raw strings, so \n in them is a backslash and an n, as JSON needs. NaN
  // has no JSON number and becomes null.
  const LineCase cases[] = {
      {"level start", "start7", "levelstart", 1, R"({"event": "start7", "param": "levelstart", "value": 1})"},
      {"quote and backslash", "a\"b\\c", "p", 1, R"({"event": "a\"b\\c", "param": "p", "value": 1})"},
      {"line end and tab", "x\ny", "t\tz", 1, R"({"event": "x\ny", "param": "t\tz", "value": 1})"},
      {"other control", std::string("u\x01v", 3), "p", 1, R"({"event": "u\u0001v", "param": "p", "value": 1})"},
      {"utf-8 passes", "关卡", "p", 1, "{\"event\": \"关卡\", \"param\": \"p\", \"value\": 1}"},
      {"fraction", "e", "p", 0.25, R"({"event": "e", "param": "p", "value": 0.25})"},
      {"not a number", "e", "p", std::numeric_limits<double>::quiet_NaN(),
       R"({"event": "e", "param": "p", "value": null})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnalyticsEventLine(c.name, c.param, c.value), c.expected) << c.label;
  }
}

TEST(FileAnalytics, AppendsOneLinePerEventAfterWhatIsThere) {
  testkit::TempDir dir;
  {
    // The inner scope closes this stream, so the old line is on disk before the sink appends to
    // the file.
    std::ofstream earlier(dir / "analytics.jsonl");
    earlier << "{\"event\": \"old\", \"param\": \"old\", \"value\": 1}\n";
  }
  FileAnalytics analytics({dir.path()});
  analytics.LogEvent("start7", "levelstart", 1);
  analytics.LogEvent("fail7", "levelfail", 1);
  EXPECT_EQ(ReadAll(analytics.file()),
            "{\"event\": \"old\", \"param\": \"old\", \"value\": 1}\n"
            "{\"event\": \"start7\", \"param\": \"levelstart\", \"value\": 1}\n"
            "{\"event\": \"fail7\", \"param\": \"levelfail\", \"value\": 1}\n");
}

TEST(FileAnalytics, DropsEventsWhileCollectionIsOff) {
  testkit::TempDir dir;
  FileAnalytics analytics({dir.path()});
  analytics.SetAnalyticsCollectionEnabled(false);
  analytics.LogEvent("start1", "levelstart", 1);
  analytics.SetAnalyticsCollectionEnabled(true);
  analytics.LogEvent("start2", "levelstart", 1);
  // An event logged while collection is off is not queued: start1 does not turn up after switching
  // on again.
  EXPECT_EQ(ReadAll(analytics.file()), "{\"event\": \"start2\", \"param\": \"levelstart\", \"value\": 1}\n");
}

TEST(FileAnalytics, KeepsUserIdAndProperties) {
  testkit::TempDir dir;
  FileAnalytics analytics({dir.path()});
  analytics.SetUserId("abcd");
  analytics.SetUserProperty(kUserPropertySignUpMethod, "Google");
  EXPECT_EQ(analytics.userId(), "abcd");
  EXPECT_EQ(analytics.userProperty(kUserPropertySignUpMethod), "Google");
  EXPECT_EQ(analytics.userProperty("other"), "");
}

TEST(FileAnalytics, UnwritableFileIsReportedOncePerOutageAndNeverThrows) {
  testkit::TempDir dir;
  // A regular file where the data dir should be: nothing can be created below it, even as root.
  { std::ofstream blocker(dir / "blocked"); }
  log::Capture capture;
  FileAnalytics analytics({dir / "blocked"});
  EXPECT_NO_THROW(analytics.LogEvent("start1", "levelstart", 1));
  EXPECT_NO_THROW(analytics.LogEvent("start2", "levelstart", 1));
  EXPECT_EQ(capture.count("cannot write"), 1u);

  // With a real directory in place the same object writes again. The file holds start3 alone, so
  // the two failed events are not replayed.
  std::filesystem::remove(dir / "blocked");
  std::filesystem::create_directory(dir / "blocked");
  analytics.LogEvent("start3", "levelstart", 1);
  EXPECT_EQ(ReadAll(analytics.file()), "{\"event\": \"start3\", \"param\": \"levelstart\", \"value\": 1}\n");

  // The successful write ended the first outage, so the next failure is reported anew and the
  // count goes from 1 to 2.
  std::filesystem::remove_all(dir / "blocked");
  { std::ofstream blockerAgain(dir / "blocked"); }
  analytics.LogEvent("start4", "levelstart", 1);
  EXPECT_EQ(capture.count("cannot write"), 2u);
}

TEST(FileAnalytics, DependencyCheckCreatesTheDataDirOrReportsWhyNot) {
  testkit::TempDir dir;
  FileAnalytics fresh({dir / "nested" / "data"});
  EXPECT_EQ(fresh.CheckAndFixDependenciesAsync().get(), DependencyStatus::Available);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "nested" / "data"));

  { std::ofstream blocker(dir / "blocked"); }
  // The parent of this path is a regular file, so the directory cannot be created.
  FileAnalytics blocked({dir / "blocked" / "data"});
  EXPECT_NE(blocked.CheckAndFixDependenciesAsync().get(), DependencyStatus::Available);
}

}  // namespace
}  // namespace vt::services
