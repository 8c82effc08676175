#pragma once
// The real game's screens with the economy in them, plus a recording analytics service, so a
// test sees the events the wallet and the skin screen report.
#include "economy/coins/coins_manager.hpp"
#include "economy/coins/coins_notice.hpp"
#include "platform/services/recording_analytics.hpp"
#include "screens/screens_test_support.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/tips/tips_manager.hpp"

namespace vt::test {

class EconomyTest : public ScreensTest {
 protected:
  explicit EconomyTest(const ScreensLaunch& launch = ScreensLaunch()) : ScreensTest(launch) {
    world->scene().createObject("RecordingAnalytics").addComponent<AnalyticsManager>(
        AnalyticsManagerDef{&analytics, &device});
    frames(1);
  }

  CoinsManager& coins() { return *CoinsManager::Instance; }
  bool noticeOpen() { return CoinsNotice::Instance->UI.IsShown(); }

  /// The toast on screen, then those waiting, oldest first.
  std::vector<std::string> toasts() const {
    std::vector<std::string> out;
    const TipsManager* tips = TipsManager::instance;
    if (!tips) return out;
    if (const auto* label = dynamic_cast<const ui::Label*>(tips->messageTransform.get()); label && tips->isShowing) {
      out.push_back(label->text());
    }
    for (auto waiting = tips->queue; !waiting.empty(); waiting.pop()) out.push_back(waiting.front().msg);
    return out;
  }

  /// Event names reported so far, in order.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& e : analytics.events) out.push_back(e.name + ":" + e.parameter);
    return out;
  }

  services::RecordingAnalytics analytics;
  services::FixedDeviceIdentity device{"device"};
};

}  // namespace vt::test
