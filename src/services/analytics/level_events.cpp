#include "services/analytics/level_events.hpp"

#include "platform/base/log.hpp"
#include "services/analytics/analytics_manager.hpp"

#include <fmt/format.h>

#include <string_view>

namespace vt {
namespace {

void LogLevelEvent(int level, std::string_view logText, std::string_view eventStem, std::string_view param) {
  if (level > kLevelEventLimit) return;
  log::info("{}{}", logText, level);
  LogAnalyticsEvent(fmt::format("{}{}", eventStem, level), param);
}

}  // namespace

void LogLevelStart(int level) { LogLevelEvent(level, "关卡开始", "start", "levelstart"); }
void LogLevelPass(int level) { LogLevelEvent(level, "关卡胜利", "level", "levelpass"); }
void LogLevelFail(int level) { LogLevelEvent(level, "关卡失败", "fail", "levelfail"); }

}  // namespace vt
