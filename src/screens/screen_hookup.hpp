#pragma once
// Hooks the layers below up to the screens and features above them: the match's HUD, result and
// outcome hooks, and the marks the features set on the main screen and the HUD. Each hook finds
// its screen or manager when called, so it may be set before they exist.
namespace vt {

struct MatchHooks;
struct ScreenMarks;

void HookUpScreens(MatchHooks& match, ScreenMarks& marks);
/// The process's hooks and marks.
void HookUpScreens();

}  // namespace vt
