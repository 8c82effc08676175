/*
 * Runs LogLevelStart, LogLevelPass and LogLevelFail and compares what they send to the analytics
 * service and to the log. These are free functions that take just a level number, so an
 * AnalyticsManager holding the service has to be in a scene before they are called. The fixture
 * records events in memory, and the last test swaps in the file service to pin the written format.
 */
#include "services/analytics/level_events.hpp"

#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services/file_analytics.hpp"
#include "platform/services/recording_analytics.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace vt {
namespace {

using Event = services::RecordingAnalytics::Event;

class LevelEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.createObject("AnalyticsManager").addComponent<AnalyticsManager>(AnalyticsManagerDef{&analytics, &device});
  }

  Scene scene;
  services::RecordingAnalytics analytics;
  services::FixedDeviceIdentity device{"id"};
};

TEST_F(LevelEventsTest, StartFailStartPassOfOneLevel) {
  log::Capture capture;
  LogLevelStart(7);
  LogLevelFail(7);
  LogLevelStart(7);
  LogLevelPass(7);
  EXPECT_EQ(analytics.events, (std::vector<Event>{{"start7", "levelstart", 1},
                                                  {"fail7", "levelfail", 1},
                                                  {"start7", "levelstart", 1},
                                                  {"level7", "levelpass", 1}}));
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"关卡开始7", "关卡失败7", "关卡开始7", "关卡胜利7"}));
}

TEST_F(LevelEventsTest, OnlyLevelsUpToTheLimitAreReported) {
  struct Case {
    int level;
    bool reported;
  };
  // The limit is inclusive: 1200 still gives three events and three log lines, while 1201 gives
  // neither.
  for (const Case c : {Case{1, true}, Case{1200, true}, Case{1201, false}, Case{5000, false}}) {
    // The recorder is shared by all four cases, so it must be emptied; the log capture is new in
    // each round.
    analytics.events.clear();
    log::Capture capture;
    LogLevelStart(c.level);
    LogLevelPass(c.level);
    LogLevelFail(c.level);
    EXPECT_EQ(analytics.events.size(), c.reported ? 3u : 0u) << c.level;
    EXPECT_EQ(capture.lines().size(), c.reported ? 3u : 0u) << c.level;
  }
}

TEST_F(LevelEventsTest, AThrowingServiceCostsOneNotePerEventAndNothingElse) {
  analytics.throwOnEveryCall = true;
  log::Capture capture;
  EXPECT_NO_THROW(LogLevelStart(7));
  EXPECT_NO_THROW(LogLevelFail(7));
  EXPECT_NO_THROW(LogLevelPass(7));
  // Three level lines plus three failure notes: the level line is still logged when the service
  // throws.
  EXPECT_EQ(capture.lines().size(), 6u);
  EXPECT_TRUE(capture.contains("关卡开始7"));
  EXPECT_TRUE(capture.contains("关卡失败7"));
  EXPECT_TRUE(capture.contains("关卡胜利7"));
  for (const char* name : {"start7", "fail7", "level7"}) {
    EXPECT_EQ(capture.count(fmt::format("analytics: event {} failed", name)), 1u) << name;
  }
}

TEST(LevelEventsToFile, LandAsJsonLinesInTheDataDir) {
  testkit::TempDir dir;
  Scene scene;
  services::FileAnalytics analytics({dir.path()});
  services::FixedDeviceIdentity device{"id"};
  scene.createObject("AnalyticsManager").addComponent<AnalyticsManager>(AnalyticsManagerDef{&analytics, &device});
  LogLevelStart(7);
  LogLevelPass(7);
  // The file is read while the service is still alive, so the lines must reach the disk without
  // waiting for its destructor. Binary mode keeps the newline bytes as written for the exact
  // comparison.
  std::ifstream in(dir / "analytics.jsonl", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "{\"event\": \"start7\", \"param\": \"levelstart\", \"value\": 1}\n"
            "{\"event\": \"level7\", \"param\": \"levelpass\", \"value\": 1}\n");
}

}  // namespace
}  // namespace vt
