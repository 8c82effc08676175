#include "tune/tune_field_view.hpp"

#include "tune/tune_ring_forecast.hpp"

#include "core/match/dot_manager.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/physics_components.hpp"
#include "platform/scene/scene.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vt::tune {
namespace {

// Samples of the ball's way up: fine enough that a ball cannot slip past a body between two.
constexpr float kSampleSeconds = 1.f / 120.f;
// Sway goes in to half the ring and back out to it.
constexpr float kSwayInnermost = 0.5f;

float wrapAngle(float a) {
  const float tau = glm::two_pi<float>();
  a = std::fmod(a + glm::pi<float>(), tau);
  if (a < 0) a += tau;
  return a - glm::pi<float>();
}

float colliderSize(const GameObject& o) {
  const auto* c = o.getComponent<CircleCollider2D>();
  return c ? c->worldRadius() : 0.5f;
}

}  // namespace

FieldView::FieldView(const MatchWorld& world) {
  const BallConfig& ball = world.config().ball;
  ballRadius_ = ball.body.radius;
  const float mass = ball.body.density * glm::pi<float>() * ball.body.radius * ball.body.radius;
  ballSpeed_ = ball.ballForce / mass;
}

void FieldView::look(MatchWorld& world, float dt) {
  GameManager& gm = world.game();
  const GameObject* pivot = gm.containerParent();
  centre_ = pivot ? glm::vec2(pivot->position()) : glm::vec2(0.f);
  ring_ = gm.positionTouchBorder;
  shotY_ = gm.dotY;
  seen_.clear();
  std::unordered_map<const GameObject*, Seen> now;
  auto see = [&](const GameObject& o, bool still) {
    const glm::vec2 p = glm::vec2(o.position()) - centre_;
    Seen s;
    s.angle = std::atan2(p.y, p.x);
    s.radius = glm::length(p);
    s.size = colliderSize(o);
    s.still = still;
    if (auto before = last_.find(&o); before != last_.end() && dt > 0 && !still) {
      s.turnSpeed = wrapAngle(s.angle - before->second.angle) / dt;
      s.swaySpeed = (s.radius - before->second.radius) / dt;
    }
    now[&o] = s;
    seen_.push_back(s);
  };
  if (gm.container) {
    for (const auto& child : gm.container->children()) {
      if (child->activeInHierarchy() && child->compareTag("Defender")) see(*child, false);
    }
  }
  for (GameObject* keeper : world.scene().findWithTag("GoalKeeper")) {
    if (keeper->activeInHierarchy()) see(*keeper, true);
  }
  last_ = std::move(now);
}

bool FieldView::laneClear(float launchIn, float margin) const {
  return clearWith(launchIn, margin, [](const Seen& s, float t) { return std::optional<float>(s.turnSpeed * t); });
}

bool FieldView::laneClear(float launchIn, float margin, const RingForecast& ring, PastTheTurn past) const {
  return clearWith(launchIn, margin, [&ring, past](const Seen& s, float t) -> std::optional<float> {
    if (s.still) return 0.f;
    std::optional<float> turn = ring.turnBy(t);
    if (!turn && past == PastTheTurn::Holds) turn = ring.turnBy(ring.turnLeft());
    return turn;
  });
}

template <typename TurnBy>
bool FieldView::clearWith(float launchIn, float margin, TurnBy turnBy) const {
  // The ball flies up the x = 0 line; only the stretch across the ring's band can meet anyone.
  float reach = 0;
  for (const Seen& s : seen_) reach = std::max(reach, s.radius + s.size);
  const float bottom = centre_.y - reach - ballRadius_;
  const float top = centre_.y + reach + ballRadius_;
  const float start = std::max(0.f, (bottom - shotY_) / ballSpeed_);
  const float end = (top - shotY_) / ballSpeed_;
  for (const Seen& s : seen_) {
    const float touch = s.size + ballRadius_ + margin;
    for (float flown = start; flown <= end; flown += kSampleSeconds) {
      const float t = launchIn + flown;
      const std::optional<float> turn = turnBy(s, t);
      if (!turn) return false;
      const float a = s.angle + *turn;
      const float r = s.still ? s.radius : std::clamp(s.radius + s.swaySpeed * t, kSwayInnermost * ring_, ring_);
      const glm::vec2 body = centre_ + r * glm::vec2(std::cos(a), std::sin(a));
      const glm::vec2 ball{0.f, shotY_ + ballSpeed_ * flown};
      if (glm::distance(body, ball) < touch) return false;
    }
  }
  return true;
}

}  // namespace vt::tune
