// The match's per-frame cost and how fast whole levels simulate headless.
//
//   BM_MatchFrame      one frame: 6 defenders turning and swaying, 9 balls in flight
//                      (goal <= 1.3 x BM_BareBox2DFrame)
//   BM_BareBox2DFrame  the same bodies stepped by Box2D alone, every body awake, for the ratio
//   BM_ScriptedLevels  whole levels played by a tapper: game seconds per wall second (goal >= 3000)
#include <benchmark/benchmark.h>

#include "core/level/level_manager.hpp"
#include "core/match/dot_manager.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/physics_components.hpp"
#include "platform/scene/scene.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kDefenders = 6;
constexpr int kBalls = 9;
// Lanes outside the ring and the goal mouth, so the balls fly for ever and wrap around.
constexpr float kLanes[kBalls] = {-6.0f, -5.5f, -5.0f, -4.5f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f};
constexpr float kWrapTop = 12.f;

std::unique_ptr<vt::MatchWorld> makeWorld() {
  vt::log::setStdoutEnabled(false);
  vt::MatchWorldDef def;
  def.assetDir = VT_ASSET_DIR;
  def.seed = 5;
  return std::make_unique<vt::MatchWorld>(def);
}

// Entry 16 sways; given six defenders and nine balls it is the field of the goal.
std::vector<vt::GameObject*> buildBusyField(vt::MatchWorld& world) {
  vt::Level& entry = world.levels().GetLevel(16);
  entry.playerNumber = kDefenders;
  entry.ballNumber = kBalls;
  world.StartLevel(16);
  world.RunSeconds(0.2);
  std::vector<vt::GameObject*> balls;
  vt::GameManager& gm = world.game();
  for (int i = 0; i < kBalls; ++i) {
    vt::DotManager& dm = *gm.BallsList.front().get();
    gm.ShootDot(dm);
    dm.gameObject().setPosition({kLanes[i], -8.f + 1.5f * static_cast<float>(i), 0.f});
    balls.push_back(&dm.gameObject());
  }
  return balls;
}

void wrap(vt::GameObject& ball) {
  glm::vec3 p = ball.position();
  if (p.y > kWrapTop) {
    p.y = -kWrapTop;
    ball.setPosition(p);
  }
}

void BM_MatchFrame(benchmark::State& state) {
  auto world = makeWorld();
  const std::vector<vt::GameObject*> balls = buildBusyField(*world);
  vt::Scene& scene = world->scene();
  for (auto _ : state) {
    scene.runFrame(vt::MatchWorld::kFrameSeconds);
    for (vt::GameObject* b : balls) wrap(*b);
  }
  int flying = 0;
  for (vt::GameObject* b : balls) flying += b->activeInHierarchy() ? 1 : 0;
  state.counters["balls_in_flight"] = flying;
  state.counters["defenders"] = static_cast<double>(scene.findWithTag("Defender").size());
  state.counters["sway_routines"] = static_cast<double>(scene.routines().countOf(&world->game()));
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

// The same bodies in a bare Box2D world: kinematic defenders moved around the ring each step,
// dynamic balls on their lanes, the goal mouth as a box.
void BM_BareBox2DFrame(benchmark::State& state) {
  b2World world(b2Vec2(0.f, 0.f));
  world.SetAllowSleeping(false);
  const float ring = 3.375f;
  std::vector<b2Body*> defenders;
  for (int i = 0; i < kDefenders; ++i) {
    b2BodyDef def;
    def.type = b2_kinematicBody;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    body->CreateFixture(&circle, 1.f);
    defenders.push_back(body);
  }
  {
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position.Set(0.f, 9.75f);
    b2PolygonShape box;
    box.SetAsBox(2.5f, 0.25f);
    world.CreateBody(&def)->CreateFixture(&box, 1.f);
  }
  std::vector<b2Body*> balls;
  for (int i = 0; i < kBalls; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    def.position.Set(kLanes[i], -8.f + 1.5f * static_cast<float>(i));
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.45f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 3.5f;
    fixture.filter.groupIndex = -1;  // balls never touch each other
    body->CreateFixture(&fixture);
    body->SetLinearVelocity(b2Vec2(0.f, 18.f));
    balls.push_back(body);
  }
  float angle = 0.f;
  float radius = ring;
  for (auto _ : state) {
    angle += 0.02f;
    radius = ring * (0.75f + 0.25f * std::sin(angle * 3.f));
    for (int i = 0; i < kDefenders; ++i) {
      const float a = angle + static_cast<float>(i) * 6.2831853f / kDefenders;
      defenders[static_cast<std::size_t>(i)]->SetTransform(b2Vec2(radius * std::cos(a), radius * std::sin(a)), a);
    }
    world.Step(1.f / 60.f, 8, 3);
    for (b2Body* b : balls) {
      if (b->GetPosition().y > kWrapTop) b->SetTransform(b2Vec2(b->GetPosition().x, -kWrapTop), 0.f);
    }
  }
  benchmark::DoNotOptimize(balls.front()->GetPosition());
}
BENCHMARK(BM_BareBox2DFrame)->Unit(benchmark::kMicrosecond);

// The tapper: shoots when, turning on at its present speed, no defender will be where the ball
// is on its way up.
class Tapper {
 public:
  explicit Tapper(vt::MatchWorld& world) : world_(world) {}

  /// Notes the ring's angle; call once a frame.
  void watch() {
    const float turn = world_.game().container->eulerAngles().z;
    omega_ = turn - lastTurn_;
    if (omega_ > 180.f) omega_ -= 360.f;
    if (omega_ < -180.f) omega_ += 360.f;
    lastTurn_ = turn;
  }

  bool laneWillBeClear() const {
    vt::GameManager& gm = world_.game();
    const glm::vec3 centre = gm.containerParent()->position();
    const float omega = omega_;
    const float speed = 18.f;  // units a second, from the scene's ball
    for (const auto& child : gm.container->children()) {
      const glm::vec3 p = child->position() - centre;
      const float r = glm::length(glm::vec2(p));
      const float a = std::atan2(p.y, p.x);
      for (int f = 0; f < 60; ++f) {
        const float t = static_cast<float>(f) / 60.f;
        const float at = a + glm::radians(omega) * static_cast<float>(f);
        const glm::vec2 d = glm::vec2(centre) + r * glm::vec2(std::cos(at), std::sin(at));
        const float ballY = gm.dotY + speed * t;
        if (std::abs(d.x) < 1.05f && std::abs(d.y - ballY) < 1.05f) return false;
      }
    }
    return true;
  }

 private:
  vt::MatchWorld& world_;
  float lastTurn_ = 0;
  float omega_ = 0;  // degrees a frame
};

// Whole levels played by the tapper; each ends passed or lost. Reports game seconds simulated
// per wall second.
void BM_ScriptedLevels(benchmark::State& state) {
  auto world = makeWorld();
  vt::GameManager& gm = world->game();
  vt::Scene& scene = world->scene();
  Tapper tapper(*world);
  int level = 2;
  double gameSeconds = 0;
  int passed = 0;
  int played = 0;
  for (auto _ : state) {
    const double start = scene.clock().gameTime();
    world->StartLevel(level);
    int frames = 0;
    while (!gm.isGameOver || frames < 6) {
      tapper.watch();
      if (frames % 12 == 0 && tapper.laneWillBeClear()) world->TapToShoot();
      world->RunFrames(1);
      if (++frames > 60 * 120) break;
    }
    gameSeconds += scene.clock().gameTime() - start;
    passed += gm.success ? 1 : 0;
    ++played;
    level = gm.success ? level + 1 : level;
    if (level > 60) level = 2;
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["levels_passed_pct"] = played ? 100.0 * passed / played : 0;
  state.counters["levels"] = played;
}
BENCHMARK(BM_ScriptedLevels)->Unit(benchmark::kMillisecond);

}  // namespace
