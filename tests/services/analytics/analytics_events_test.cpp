// The table of analytics events: each kind's name and parameter as the service receives them.
#include "services/analytics/analytics_events.hpp"

#include "platform/scene/scene.hpp"
#include "platform/services/recording_analytics.hpp"
#include "services/analytics/analytics_manager.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vt::analytics {
namespace {

TEST(AnalyticsEvents, EachKindMakesItsNameAndParameter) {
  // Pairs the event a maker function returns with the name and parameter expected of it.
  struct Case {
    Event made;
    Event expected;
  };
  // The number usually joins the name, so LevelStart(7) becomes "start7" with the parameter
  // "levelstart". Uplock and Upgrade keep a plain name and carry it as the parameter: Uplock(3)
  // sends "3". Zero and two-digit values are included.
  const Case cases[] = {
      {LevelStart(7), {"start7", "levelstart"}},
      {LevelPass(1200), {"level1200", "levelpass"}},
      {LevelFail(3), {"fail3", "levelfail"}},
      {Ads(0), {"Ads0", "Ads0"}},
      {Ads(12), {"Ads12", "Ads12"}},
      {Mode(2), {"Mode2", "Mode2"}},
      {OpenBox(), {"OpenBox", "OpenBox"}},
      {Usecoins(), {"Usecoins", "Usecoins"}},
      {Day(7), {"Day7", "Day7"}},
      {Uplock(3), {"Uplock", "3"}},
      {Upgrade(0), {"Upgrade", "0"}},
      {Upgrade(11), {"Upgrade", "11"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.made, c.expected) << c.expected.name;
  EXPECT_EQ(kEventValue, 1.0);
}

TEST(AnalyticsEvents, TheTableHoldsEveryKindOnce) {
  std::set<std::string> stems;
  for (const EventKind& kind : AllEventKinds()) {
    // insert() reports false for a stem already in the set, which is how a duplicate kind is
    // caught.
    EXPECT_TRUE(stems.insert(std::string(kind.stem)).second) << kind.stem;
    EXPECT_FALSE(kind.meaning.empty()) << kind.stem;
    // A fixed parameter is spelled out; the other sources leave it empty.
    EXPECT_EQ(kind.param == ParamFrom::Fixed, !kind.fixedParam.empty()) << kind.stem;
  }
  // An exact set, so a kind added to or removed from the table must be changed here as well.
  EXPECT_EQ(stems, (std::set<std::string>{"start", "level", "fail", "Ads", "Mode", "OpenBox", "Usecoins", "Day",
                                          "Uplock", "Upgrade"}));
}

TEST(AnalyticsEvents, AnEventOfTheTableReachesTheServiceWithTheValueOne) {
  services::RecordingAnalytics analytics;
  services::FixedDeviceIdentity device{"id"};
  Scene scene;
  // LogAnalyticsEvent is given no manager, so one has to be registered before the events are sent.
  scene.createObject("AnalyticsManager").addComponent<AnalyticsManager>(AnalyticsManagerDef{&analytics, &device});
  LogAnalyticsEvent(Uplock(4));
  LogAnalyticsEvent(Day(2));
  // One event of each form: Uplock's number arrives as the parameter, Day's inside both strings.
  EXPECT_EQ(analytics.events,
            (std::vector<services::RecordingAnalytics::Event>{{"Uplock", "4", 1.0}, {"Day2", "Day2", 1.0}}));
}

}  // namespace
}  // namespace vt::analytics
