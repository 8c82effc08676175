// World rendering on the software renderer: a full match frame, models without rasterising,
// and a full-screen translucent layer.
#include "core/look/ball.hpp"
#include "core/look/goal.hpp"
#include "core/look/pitch.hpp"
#include "platform/base/random.hpp"
#include "platform/render/batcher.hpp"
#include "platform/render/model_draw.hpp"
#include "platform/render/model_library.hpp"
#include "platform/render/particle_draw.hpp"
#include "core/look/effect_presets.hpp"
#include "platform/render/trail.hpp"
#include "platform/render/transform.hpp"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {

using namespace vt::render;
using namespace vt::look;

// Setup stays outside the timed loops, so an iteration covers only the work of one frame or one
// fill. The match frame and the translucent layer draw through a software renderer into a surface
// in memory and flush SDL's command queue inside the loop, because SDL may hold draw calls back
// until then. The two model benchmarks hand the batcher a null renderer and stop short of its
// flush, which leaves only the work up to the batch. Where models are animated, time moves on by a
// sixtieth of a second per iteration, so the pose changes as in play.
const char* const kModels[] = {"Classic_01", "Blaze_02", "Ocean_03", "Forest_01", "Royal_02", "Sunset_03", "Classic_02"};

// Time is in seconds and drives both the running pose and the ring, which it turns by one radian
// per second because it is added to an angle in radians.
void drawFrame(Batcher& batcher, const Camera& camera, ModelLibrary& models, ParticleSystem& burst, const Trail& trail, float time) {
  batcher.begin(camera);
  PitchDef pitch;
  pitch.area = camera.visibleRect();
  drawPitch(batcher, pitch);
  drawGoalMouth(batcher, Rect::fromCenter({0.f, 8.f}, {3.2f, 0.3f}), {1.f, 0.85f, 0.25f, 1.f});
  drawGoal(batcher, {});
  // The bound equals the number of names in kModels, which the loop indexes; raising it alone
  // would read past the array.
  for (int i = 0; i < 7; ++i) {
    const float angle = glm::radians(60.f * static_cast<float>(i)) + time;
    // Indices 0 to 5 stand 60 degrees apart on a circle of radius 3.4, so at time 0 index 1 is at
    // about (1.7, 2.94). Index 6 stays out of the ring at (0, 6).
    const glm::vec3 body = i < 6 ? glm::vec3(3.4f * std::cos(angle), 3.4f * std::sin(angle), 0.f) : glm::vec3(0.f, 6.f, 0.f);
    drawShadow(batcher, body, 0.6f, 0.3f);
    drawModel(batcher, models.get(kModels[i]), characterWorld(body), {"Running", 0.6f, time});
  }
  for (int i = 0; i < 5; ++i) {
    const glm::vec3 c(-1.1f * static_cast<float>(i), -7.5f, 0.f);
    drawShadow(batcher, c, 0.5f, 0.3f);
    drawBall(batcher, glm::translate(glm::mat4(1.f), c), {0.4f, 0.8f, 1.f, 1.f}, 0.5f);
  }
  drawTrail(batcher, trail);
  drawParticles(batcher, burst, {ParticleLook::Solid, Blend::Alpha, Layer::Overlay, 0.4f, 2.2f});
  batcher.flush();
}

void BM_MatchFrame(benchmark::State& state) {
  const glm::ivec2 size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends the batcher's life before the renderer it was given is destroyed below.
    ModelLibrary models(VT_ASSET_DIR "/models");
    Batcher batcher(renderer);
    const Camera camera = Camera::forViewport({0.f, 0.f, -10.f}, 10.f, size);
    vt::Random random(1);
    ParticleSystem burst(vt::look::presets::goalBurst({1.f, 0.85f, 0.25f, 1.f}), random);
    burst.setPosition({0.f, 8.f, -0.5f});
    Trail trail;
    // Eighteen points from y = -7 to y = -2.75, spread over 0.3 seconds. The trail is not updated
    // again, so every frame draws the same one.
    for (int i = 0; i < 18; ++i) trail.update({0.f, -7.f + 0.25f * static_cast<float>(i), 0.f}, 1.f / 60.f);
    float time = 0.f;
    for (auto _ : state) {
      // Restarting a finished burst keeps particles in the frame however many iterations the
      // library chooses to run.
      if (burst.isStopped()) burst.play();
      burst.simulate(1.f / 60.f);
      drawFrame(batcher, camera, models, burst, trail, time);
      SDL_RenderFlush(renderer);
      time += 1.f / 60.f;
    }
  }
  // The renderer goes first because it draws into the surface's pixels.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_MatchFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The CPU side of one character: posing, transforming, ordering its parts and shading.
void BM_PoseAndSortModel(benchmark::State& state) {
  ModelLibrary models(VT_ASSET_DIR "/models");
  // Fetched before the loop to keep loading out of the timing; the reference relies on the library
  // outliving the loop.
  const ModelAsset& model = models.get("Classic_02");
  Batcher batcher(nullptr);
  const Camera camera = Camera::forViewport({0.f, 0.f, -10.f}, 10.f, {540, 960});
  float time = 0.f;
  for (auto _ : state) {
    batcher.begin(camera);
    benchmark::DoNotOptimize(drawModel(batcher, model, characterWorld({1.f, 2.f, 0.f}), {"Running", 0.6f, time}));
    time += 1.f / 60.f;
  }
}
BENCHMARK(BM_PoseAndSortModel)->Unit(benchmark::kMicrosecond);

// The CPU side of a ring of six defenders running in step and turned alike, each posed on its own
// (shared:0) or sharing one posed shape (shared:1).
void BM_RingOfSixInStep(benchmark::State& state) {
  ModelLibrary models(VT_ASSET_DIR "/models");
  const ModelAsset& model = models.get("Classic_01");
  Batcher batcher(nullptr);
  ModelDrawer drawer;
  const Camera camera = Camera::forViewport({0.f, 0.f, -10.f}, 10.f, {540, 960});
  float time = 0.f;
  for (auto _ : state) {
    batcher.begin(camera);
    for (int i = 0; i < 6; ++i) {
      // No time is added here, so the six places stay fixed while the shared pose time advances.
      const float angle = glm::radians(60.f * static_cast<float>(i));
      const glm::mat4 world = characterWorld({3.4f * std::cos(angle), 3.4f * std::sin(angle), 0.f});
      const AnimationState pose{"Running", 0.6f, time};
      benchmark::DoNotOptimize(state.range(0) ? drawer.draw(batcher, model, world, pose) : drawModel(batcher, model, world, pose));
    }
    // Called in both variants, so its cost does not count against the shared one alone.
    drawer.endFrame();
    time += 1.f / 60.f;
  }
}
BENCHMARK(BM_RingOfSixInStep)->ArgName("shared")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
