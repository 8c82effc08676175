/*
 * Reports a match's start, pass and failure through one shared helper, which writes a log line and
 * then sends the matching analytics event.
 */
#include "services/analytics/level_events.hpp"

#include "platform/base/log.hpp"
#include "services/analytics/analytics_events.hpp"
#include "services/analytics/analytics_manager.hpp"

#include <string_view>

namespace vt {
namespace {

void LogLevelEvent(int level, std::string_view logText, const analytics::EventKind& kind) {
  // The limit itself still counts: level 1200 is reported, 1201 is not.
  if (level > kLevelEventLimit) return;
  log::info("{}{}", logText, level);
  LogAnalyticsEvent(analytics::MakeEvent(kind, level));
}

}  // namespace

void LogLevelStart(int level) { LogLevelEvent(level, "关卡开始", analytics::kLevelStart); }
void LogLevelPass(int level) { LogLevelEvent(level, "关卡胜利", analytics::kLevelPass); }
void LogLevelFail(int level) { LogLevelEvent(level, "关卡失败", analytics::kLevelFail); }

}  // namespace vt
