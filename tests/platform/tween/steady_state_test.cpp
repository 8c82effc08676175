// Running tweens must not allocate: every frame of the game advances them.
#include "tween_test_support.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Our replacement pair is consistent; optimised GCC 12 still sees malloc under `new` and free
// under `delete` and warns about a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Raised by the replaced operator new below, which serves the whole test binary, so other threads
// may touch it too. Relaxed order is enough because only the total is read.
std::atomic<std::size_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for lack of memory here, while new must give a
  // real pointer even for size 0.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace vt {
namespace {

TEST(TweenSteadyState, UpdatesDoNotAllocate) {
  TweenEngine engine;
  auto owner = testing::makeOwner();
  std::vector<float> floats(64, 0.0f);
  glm::vec3 position{0.0f};
  glm::vec4 colour{0.0f};
  float angle = 0;
  int cycles = 0;

  TweenOptions looping;
  looping.loops = kLoopForever;
  looping.loopType = LoopType::Yoyo;
  looping.onStepComplete = [&] { ++cycles; };
  for (std::size_t i = 0; i < floats.size(); ++i) {
    // Captured by value, since this local ends with each pass; `floats` is never resized, so the
    // address stays good.
    float* value = &floats[i];
    engine.to(owner, [value] { return *value; }, [value](float v) { *value = v; }, 1.0f,
              0.1f + 0.01f * static_cast<float>(i), looping);
  }
  engine.to(owner, [&] { return position; }, [&](glm::vec3 v) { position = v; }, glm::vec3{1.0f}, 0.3f, looping);
  engine.to(owner, [&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4{1.0f}, 0.35f, looping);
  engine.sequence(owner)
      .append(rotateZTo([&] { return angle; }, [&](float z) { angle = z; }, -400.0f, 0.5f, Ease::InCirc))
      .appendInterval(0.1f)
      .loops(kLoopForever, LoopType::Incremental)
      .play();
  engine.delayedCall(1000.0f, [] {}, TimeBase::Real, owner);
  // One frame runs before the count starts, so anything the engine sets up on a first update is
  // left out.
  engine.update(1.0 / 60.0, 1.0 / 60.0);

  const std::size_t before = allocations.load();
  testing::runFrames(engine, 300, 1.0 / 60.0);
  // Taken before the assertions, which may allocate themselves.
  const std::size_t during = allocations.load() - before;

  EXPECT_EQ(during, 0u);
  EXPECT_GT(cycles, 100) << "the loops really ran";
  // The 4 are position, colour, the sequence and the delayed call, whose 1000 s lie far beyond the
  // 5 s run.
  EXPECT_EQ(engine.activeCount(), floats.size() + 4);
}

}  // namespace
}  // namespace vt
