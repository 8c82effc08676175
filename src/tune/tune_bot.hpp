#pragma once
// A player that is not a person: before every frame it looks at the match and may tap, through
// the window's input like a finger. The game does not know it is there.
namespace vt {
class MatchWorld;
}

namespace vt::tune {

class Bot {
 public:
  virtual ~Bot() = default;
  /// Called before each frame, once the frame before it has run `dt` seconds.
  virtual void beforeFrame(MatchWorld& world, float dt) = 0;
};

/// Which bot plays a run.
enum class BotKind {
  /// Human-like, playing the level as for the first time: it guesses the ring turns on as it saw it.
  Human,
  /// Human-like with the same reactions, having seen the level before: it knows the turn in progress.
  Practised,
  /// Knows the field exactly; its verdict is whether a level can be won at all.
  Perfect,
};

}  // namespace vt::tune
