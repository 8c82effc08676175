#pragma once
// The three level events of a match: start, pass and failure. Levels above kLevelEventLimit are
// not reported at all, not even in the log.
namespace vt {

/// The highest level number that is reported.
inline constexpr int kLevelEventLimit = 1200;

/// Logs "关卡开始" + level, then the event "start" + level ("levelstart").
void LogLevelStart(int level);
/// Logs "关卡胜利" + level, then the event "level" + level ("levelpass").
void LogLevelPass(int level);
/// Logs "关卡失败" + level, then the event "fail" + level ("levelfail").
void LogLevelFail(int level);

}  // namespace vt
