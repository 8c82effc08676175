#pragma once
// What the match calls outside itself. The match core sits below the HUD, the result screen and
// the rewards and services that count its play, so it calls them through these, which the launch
// filled; one left empty does nothing (the level tool plays without any).
#include <functional>
#include <string>
#include <utility>

namespace vt {

class Scene;
struct EditSkinData;

/// The few operations of the HUD and the result screen that the match calls.
struct MatchHud {
  /// A level is built: the HUD shows its number.
  std::function<void(int level)> levelBuilt;
  /// The balls of the level lie in their queue: the HUD shows how many.
  std::function<void(int balls)> ballsQueued;
  /// A ball reached the goal: one fewer on the HUD.
  std::function<void()> ballHome;
  /// The super ball is charged: its hint.
  std::function<void()> superBallReady;
  /// The match is over: the result screen opens for `level`.
  std::function<void(int level, bool passed)> showResult;
  /// A ball was shot: the hints, which each ask for a shot, go.
  std::function<void()> shotTaken;
};

/// Listens to the match's outcome: what it credits, reports and says, in the order it happens.
struct MatchListener {
  /// The next ball lies at the shooting spot.
  std::function<void()> ballReady;
  /// A ball reached the goal.
  std::function<void()> ballScored;
  /// A super ball sent a defender off.
  std::function<void()> defenderSentOff;
  /// A ball that counts for the puzzle: every goal, and those still flying after the pass.
  std::function<void()> puzzlePoint;
  /// The level `level` is passed (`reported` is the level its events carry).
  std::function<void(int level, int reported)> levelPassed;
  /// The level events of a match: started, passed, failed.
  std::function<void(int level)> levelStarted;
  std::function<void(int level)> levelPassReport;
  std::function<void(int level)> levelFailed;
  /// The key's screenshot is written into the data folder as `fileName`.
  std::function<void(const std::string& fileName)> screenshotSaved;
};

/// The skin the player plays with, and the level reached with it (how many of its models mix).
struct SkinInPlay {
  const EditSkinData* skin = nullptr;
  int level = 0;
};

struct MatchHooks {
  MatchHud hud;
  MatchListener listener;
  /// The skin in play; without this hook the match plays the catalogue's first skin, as a new
  /// player does.
  std::function<SkinInPlay()> skinInPlay;
};

/// The process's hooks, filled by the launch before the first match and read by the match.
MatchHooks& matchHooks();

/// Calls `hook` with `args` when it is set.
template <typename Hook, typename... Args>
void callHook(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace vt
