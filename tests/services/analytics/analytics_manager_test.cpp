/*
 * Checks how the analytics manager starts up, identifies the device and passes events on, using a
 * recording service in place of a real one. Launching asks for a dependency check; the test then
 * decides when and how that check ends, and only an available service is initialised. Events are
 * sent through a free function that finds the registered manager. Failures of the service are
 * expected to end in the log and not in the caller.
 */
#include "services/analytics/analytics_manager.hpp"

#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services/recording_analytics.hpp"

#include <gtest/gtest.h>

namespace vt {
namespace {

using services::DependencyStatus;
using services::FixedDeviceIdentity;
using services::RecordingAnalytics;

// Holds the scene and the recording service that the manager under test reports to.
class AnalyticsManagerTest : public ::testing::Test {
 protected:
  // Adds the manager and runs one frame, after which the dependency check has been requested. The
  // manager is given a pointer to `identity`, so that object must outlive its use.
  AnalyticsManager& launch(services::DeviceIdentity& identity) {
    auto& manager = scene.createObject("AnalyticsManager")
                        .addComponent<AnalyticsManager>(AnalyticsManagerDef{&analytics, &identity});
    scene.runFrame(1.0 / 60);
    return manager;
  }
  void frame() { scene.runFrame(1.0 / 60); }

  Scene scene;
  RecordingAnalytics analytics;
  FixedDeviceIdentity device{"device-1234"};
};

TEST_F(AnalyticsManagerTest, InitialisesOnceTheDependencyCheckReportsAvailable) {
  AnalyticsManager& manager = launch(device);
  EXPECT_EQ(AnalyticsManager::Instance, &manager);
  EXPECT_EQ(analytics.dependencyChecks, 1);
  // A frame passes with the check still pending, and nothing may be enabled during it.
  frame();
  EXPECT_FALSE(analytics.collectionEnabled) << "the game does not wait for the check";

  analytics.FinishDependencyCheck(DependencyStatus::Available);
  // The result is delivered first and a frame run after it, before the outcome is read.
  frame();
  EXPECT_TRUE(manager.initialized());
  EXPECT_EQ(analytics.collectionEnabled, true);
  EXPECT_EQ(analytics.userProperties.at(std::string(services::kUserPropertySignUpMethod)), "Google");
  EXPECT_EQ(analytics.userId, "device-1234");
  frame();
  // The later frames must not ask for the check again.
  EXPECT_EQ(analytics.dependencyChecks, 1);
}

TEST_F(AnalyticsManagerTest, AnUnavailableServiceIsLoggedWithItsStatusAndLeftAlone) {
  log::Capture capture;
  AnalyticsManager& manager = launch(device);
  analytics.FinishDependencyCheck(DependencyStatus::UnavailablePermission);
  frame();
  EXPECT_FALSE(manager.initialized());
  EXPECT_FALSE(analytics.collectionEnabled);
  EXPECT_FALSE(analytics.userId);
  EXPECT_EQ(capture.count("UnavailablePermission"), 1u);
}

TEST_F(AnalyticsManagerTest, TheDeviceIdIsReadOnceMoreWhenTheFirstReadFails) {
  struct Case {
    int failingReads;
    const char* expectedId;
    int expectedReads;
  };
  // Failing reads, expected id and expected reads. With one failure the second read returns "id";
  // with two the result is empty and no third read is made.
  for (const Case c : {Case{0, "id", 1}, Case{1, "id", 2}, Case{2, "", 2}}) {
    FixedDeviceIdentity identity("id", c.failingReads);
    // Built directly, without launch(), so the only reads counted are those of GetDeviceID().
    AnalyticsManager manager(AnalyticsManagerDef{&analytics, &identity});
    EXPECT_EQ(manager.GetDeviceID(), c.expectedId) << c.failingReads;
    EXPECT_EQ(identity.reads(), c.expectedReads) << c.failingReads;
  }
}

TEST_F(AnalyticsManagerTest, AThrowingServiceNeverReachesTheGame) {
  // Set before launching, because the dependency check is already requested during the launch
  // frame.
  analytics.throwOnEveryCall = true;
  log::Capture capture;
  AnalyticsManager& manager = launch(device);
  EXPECT_EQ(capture.count("analytics: dependency check failed"), 1u);
  // Called by hand: the failed check never leads to initialisation, so this path would otherwise
  // not run.
  manager.InitializeAnalytics();
  EXPECT_FALSE(manager.initialized());
  EXPECT_EQ(capture.count("analytics: initialisation failed"), 1u);
  LogAnalyticsEvent("OpenBox", "OpenBox");
  // A second event after a failed one shows that each is tried and logged under its own name.
  LogAnalyticsEvent("Usecoins", "Usecoins");
  EXPECT_EQ(capture.count("analytics: event OpenBox failed"), 1u);
  EXPECT_EQ(capture.count("analytics: event Usecoins failed"), 1u);
  EXPECT_TRUE(analytics.events.empty());
}

TEST_F(AnalyticsManagerTest, EventsCarryTheValueOneAndAreSkippedWithoutAManager) {
  // Sent before any manager is launched, so it is dropped; the final check also shows that it is
  // not kept and delivered later.
  LogAnalyticsEvent("Usecoins", "Usecoins");
  EXPECT_TRUE(analytics.events.empty());
  launch(device);
  LogAnalyticsEvent("Uplock", "3");
  EXPECT_EQ(analytics.events, (std::vector<RecordingAnalytics::Event>{{"Uplock", "3", 1.0}}));
}

}  // namespace
}  // namespace vt
