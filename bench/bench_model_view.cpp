// Character models in a UI view on the software renderer, as the skin screen draws them every
// frame: through the scratch texture (tinted and faded as one picture) or straight in place.
#include "platform/render/model_library.hpp"
#include "platform/render/model_view_draw.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// Arguments: models on the stand (1 or 3), 1 through the texture or 0 in place.
void BM_ModelView(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    vt::Scene scene;
    vt::render::ModelLibrary models(VT_ASSET_DIR "/models");
    vt::render::ModelViewDrawer drawer(models, {.offscreen = state.range(1) != 0});
    vt::GameObject& stand = scene.createObject("SkinStand");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
      vt::GameObject& model = scene.createObject("Model", &stand);
      model.setLocalPosition({1.2f * static_cast<float>(i - count / 2), 0.f, 0.f});
      model.setLocalEulerAngles({0.f, 180.f, 0.f});
      model.addComponent<vt::MeshRenderer>().modelName = "Classic_0" + std::to_string(i + 1);
    }
    // A window-sized view on a 1080 x 1920 screen.
    const vt::render::ModelViewPlace place{{240, 520, 600, 760}, {240, 520, 600, 760}, 1.f, {1.f, 1.f, 1.f, 1.f}};
    for (auto _ : state) {
      drawer.draw(renderer, stand, place);
      SDL_RenderFlush(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_ModelView)->Args({1, 1})->Args({1, 0})->Args({3, 1})->Args({3, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
