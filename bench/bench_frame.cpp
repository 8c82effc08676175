// One headless frame of the engine: 100 objects with an every-frame component, 20 running tweens.
#include "platform/scene/scene.hpp"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : vt::Component {
  float speed = 1.f;
  // Position is read and written back even at zero speed, so each object costs a transform write a
  // frame.
  void update() override {
    auto p = gameObject().localPosition();
    p.x += speed * static_cast<float>(scene().clock().deltaTime());
    gameObject().setLocalPosition(p);
  }
};

void BM_HeadlessFrame(benchmark::State& state) {
  vt::Scene scene(7);
  vt::GameObject& root = scene.createObject("root");
  std::vector<vt::GameObject*> objects;
  for (int i = 0; i < 100; ++i) {
    vt::GameObject& o = scene.createObject("o" + std::to_string(i), &root);
    // Speeds run from 0 for the first object to 9.9 for the last.
    o.addComponent<Spinner>().speed = 0.1f * static_cast<float>(i);
    objects.push_back(&o);
  }
  // The first 20 objects carry both a spinner and a scale tween. Looping forever keeps the tweens
  // from finishing, however many iterations the benchmark picks.
  for (int i = 0; i < 20; ++i) {
    vt::GameObject* o = objects[static_cast<std::size_t>(i)];
    vt::TweenOptions options;
    options.loops = vt::kLoopForever;
    options.loopType = vt::LoopType::Yoyo;
    scene.tweens().to(
        o->handle(), [o] { return o->localScale().x; }, [o](float v) { o->setLocalScale({v, v, v}); }, 2.f, 1.f,
        options);
  }
  // One frame outside the timing, so first-frame work is not measured.
  scene.runFrame(1.0 / 60);
  for (auto _ : state) scene.runFrame(1.0 / 60);
  state.counters["tweens"] = static_cast<double>(scene.tweens().activeCount());
}
BENCHMARK(BM_HeadlessFrame);

}  // namespace
