#pragma once
// What a player sees of the field: where each defender and the keeper stand, how the ring turns
// and sways them, and how fast a ball flies. Both bots judge a shot through it.
#include <glm/vec2.hpp>

#include <unordered_map>
#include <vector>

namespace vt {
class GameManager;
class GameObject;
class MatchWorld;
}  // namespace vt

namespace vt::tune {

class RingForecast;

class FieldView {
 public:
  /// Reads the ball's size and speed from the world's scene.
  explicit FieldView(const MatchWorld& world);

  /// Looks at the field after a frame of `dt` seconds: positions now, speeds from the last look.
  void look(MatchWorld& world, float dt);

  /// Whether a ball launched `launchIn` seconds from now passes every defender and the keeper,
  /// if the ring keeps turning and each defender keeps swaying as they moved in the last look.
  /// `margin` (world units) is room asked for beyond touching; a negative one forgives overlap.
  bool laneClear(float launchIn, float margin) const;

  /// What a forecast that knows only the turn in progress assumes after it ends.
  enum class PastTheTurn {
    /// Nothing: a ball still in the ring then is not trusted.
    Unknown,
    /// The ring stays where the turn ends.
    Holds,
  };
  /// The same with the ring turning as `ring` forecasts instead of on at the speed last seen.
  bool laneClear(float launchIn, float margin, const RingForecast& ring, PastTheTurn past) const;

 private:
  struct Seen {
    /// Angle about the ring's centre, radians.
    float angle = 0;
    /// Distance from the ring's centre.
    float radius = 0;
    /// Radians a second, from the last look.
    float turnSpeed = 0;
    /// Units a second along the radius, from the last look.
    float swaySpeed = 0;
    /// Collider radius in world units.
    float size = 0;
    /// Stands still (the keeper).
    bool still = false;
  };

  /// `turnBy(seen, t)`: radians a body turns in `t` seconds, empty when not known.
  template <typename TurnBy>
  bool clearWith(float launchIn, float margin, TurnBy turnBy) const;

  glm::vec2 centre_{0.f};
  float ring_ = 0;
  float shotY_ = 0;
  float ballRadius_ = 0;
  float ballSpeed_ = 0;
  std::vector<Seen> seen_;
  std::unordered_map<const GameObject*, Seen> last_;
};

}  // namespace vt::tune
