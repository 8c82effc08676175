#include "match_showcase.hpp"

#include "core/look/ball.hpp"
#include "core/look/goal.hpp"
#include "core/look/pitch.hpp"
#include "platform/base/random.hpp"
#include "platform/render/color.hpp"
#include "platform/render/model_draw.hpp"
#include "platform/render/particle_draw.hpp"
#include "core/look/effect_presets.hpp"
#include "platform/render/shapes.hpp"
#include "platform/render/trail.hpp"
#include "platform/render/transform.hpp"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace vt::look::testing {

using namespace render;

namespace {

const glm::vec4 kPalette[] = {rgb(255, 214, 64), rgb(86, 214, 255), rgb(255, 120, 190)};

// The kits of the six skins that ship with the game.
const char* const kSkins[] = {"Classic", "Blaze", "Ocean", "Forest", "Royal", "Sunset"};

}  // namespace

ShowcaseLayout drawMatchShowcase(SDL_Renderer* renderer, glm::ivec2 viewport, ModelLibrary& models) {
  const Camera camera = Camera::forViewport({0.f, 0.f, -10.f}, 10.f, viewport);
  const float w = camera.visibleWidth(), h = camera.visibleHeight();
  const float ring = 0.3f * std::min(w, h);
  const glm::vec2 mouthSize(3.2f, 0.3f);
  const float goalY = h / 3.2f + 0.5f * mouthSize.x + 1.f;
  const float dotY = -7.6f;

  ShowcaseLayout layout;
  layout.mouth = Rect::fromCenter({0.f, goalY}, mouthSize);

  Batcher batcher(renderer);
  batcher.begin(camera);

  PitchDef pitch;
  pitch.area = camera.visibleRect();
  pitch.goalLineY = goalY;
  pitch.halfwayY = 0.f;
  pitch.centreCircleRadius = ring;
  drawPitch(batcher, pitch);
  drawGoalMouth(batcher, layout.mouth, kPalette[0]);
  GoalDef goal;
  goal.rect = {{-1.95f, layout.mouth.max.y}, {1.95f, layout.mouth.max.y + 1.5f}};
  drawGoal(batcher, goal);

  // The ring: six players of different kits, each mid-stride at its own moment.
  for (int i = 0; i < 6; ++i) {
    const float angle = glm::radians(-90.f + 60.f * static_cast<float>(i) + 18.f);
    layout.players.push_back({ring * std::cos(angle), ring * std::sin(angle), 0.f});
    const ModelAsset& model = models.get(fmt::format("{}_0{}", kSkins[i], 1 + i % 3));
    drawShadow(batcher, layout.players.back(), 0.6f, 0.3f);
    drawModel(batcher, model, characterWorld(layout.players.back()), {"Running", 0.6f, 0.11f * static_cast<float>(i)});
  }
  // The keeper stands in front of the goal.
  layout.players.push_back({0.f, goalY - 2.f, 0.f});
  drawShadow(batcher, layout.players.back(), 0.6f, 0.3f);
  drawModel(batcher, models.get("Classic_02"), characterWorld(layout.players.back()), {"Running", 0.6f, 0.3f});

  // The ball queue: the front ball on the shooting point, the rest waiting leftwards.
  const float sizeDot = 1.1f;
  const float queue[] = {0.f, -2.f * sizeDot, -3.f * sizeDot, -4.f * sizeDot};
  for (int i = 0; i < 4; ++i) {
    layout.balls.push_back({queue[i], dotY, 0.f});
  }
  // One ball flying up towards the ring, lifted towards the camera by its hop, with its trail.
  const glm::vec3 flying(0.f, -3.2f, -1.8f);
  layout.balls.push_back(flying);

  Trail trail({0.3f, 0.1f, 0.75f, 0.f, fade(kPalette[1], 0.85f), fade(kPalette[1], 0.f), 64});
  for (int step = 0; step <= 18; ++step) {
    const float t = static_cast<float>(step) / 60.f;
    trail.update({0.f, dotY + 14.f * t + (flying.y - dotY - 14.f * 0.3f), flying.z * (t / 0.3f)}, 1.f / 60.f);
  }
  drawTrail(batcher, trail);

  for (std::size_t i = 0; i < layout.balls.size(); ++i) {
    const glm::vec3 c = layout.balls[i];
    drawShadow(batcher, c, 0.5f, 0.3f);
    const glm::mat4 spin = glm::rotate(glm::translate(glm::mat4(1.f), c), 0.7f * static_cast<float>(i), {0.3f, 1.f, 0.2f});
    drawBall(batcher, spin, kPalette[i % 3], 0.5f);
  }

  // A goal burst where the last ball scored.
  Random random(7);
  ParticleSystem burst(presets::goalBurst(kPalette[0]), random);
  layout.burst = {0.4f, goalY + 0.2f, -0.5f};
  burst.setPosition(layout.burst);
  burst.play();
  for (int step = 0; step < 12; ++step) burst.simulate(1.f / 60.f);
  drawParticles(batcher, burst, {ParticleLook::Solid, Blend::Alpha, Layer::Overlay, 0.4f, 2.2f});

  batcher.flush();
  return layout;
}

}  // namespace vt::look::testing
