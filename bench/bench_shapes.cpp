// The UI's rounded shapes painted in place, as every frame of the page paints them (there is no
// texture cache off the software renderer) and as the desktop paints the layers that move: a
// screen of buttons and panels (fill, outline and shadow each) drawn again and again, unchanged,
// on the software renderer at scale 1 (whole-pixel raster) and at scale 2 (the page's raster),
// and at scale 2 with next to nothing rasterised.
#include "platform/engine/offscreen_target.hpp"
#include "platform/ui/shape_mesh_memo.hpp"
#include "platform/ui/shape_painter.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using vt::ui::Color;
using vt::ui::ShapeLayer;

// A main screen's worth: a top bar, a column of wide buttons, a row of round icons, a panel.
std::vector<ShapeLayer> screenLayers() {
  std::vector<ShapeLayer> layers;
  auto add = [&](SDL_FRect r, float radius) {
    layers.push_back({ShapeLayer::Kind::Shadow, {r.x, r.y + 4, r.w, r.h}, radius, 8, Color::hex(0x000000, 0.3f), {}, {}});
    layers.push_back({ShapeLayer::Kind::Fill, r, radius, 0, Color::hex(0x3fa9f5), Color::hex(0x1d6fd1), {}});
    layers.push_back({ShapeLayer::Kind::Outline, r, radius, 3, Color::hex(0xffffff, 0.8f), {}, {}});
  };
  add({10.5f, 12.25f, 250, 56}, 28);
  add({280.5f, 12.25f, 250, 56}, 28);
  for (int i = 0; i < 4; ++i) add({70.f, 520.5f + 90.f * static_cast<float>(i), 400, 72}, 22);
  for (int i = 0; i < 5; ++i) add({20.f + 104.f * static_cast<float>(i), 420.f, 84, 84}, 42);
  add({40.25f, 120.75f, 460, 260}, 30);
  return layers;
}

// `clipped`: every pixel but one clipped away, which leaves the work a graphics card does not take
// over, the shapes' meshes and the renderer's queue.
void paintScreen(benchmark::State& state, float scale, bool clipped = false) {
  vt::OffscreenTarget target({static_cast<int>(540 * scale), static_cast<int>(960 * scale)});
  SDL_Renderer* renderer = target.renderer();
  SDL_RenderSetScale(renderer, scale, scale);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const SDL_Rect onePixel{0, 0, 1, 1};
  if (clipped) SDL_RenderSetClipRect(renderer, &onePixel);
  const std::vector<ShapeLayer> layers = screenLayers();
  for (auto _ : state) {
    for (const ShapeLayer& layer : layers) vt::ui::paintLayer(renderer, layer);
    SDL_RenderFlush(renderer);
    vt::ui::shapeMeshes().endFrame();
  }
  state.counters["layers"] = static_cast<double>(layers.size());
}

void BM_PaintStillScreen(benchmark::State& state) { paintScreen(state, 1.f); }
void BM_PaintStillScreenScaled(benchmark::State& state) { paintScreen(state, 2.f); }
void BM_PaintStillScreenScaledClipped(benchmark::State& state) { paintScreen(state, 2.f, true); }

}  // namespace

BENCHMARK(BM_PaintStillScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintStillScreenScaled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintStillScreenScaledClipped)->Unit(benchmark::kMicrosecond);
