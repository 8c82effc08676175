// A translucent rect filled by our own loop lands what SDL's software renderer lands for the
// copy of a texture of its colour with its alpha as the alpha mod, exactly (alpha included),
// over a background of every value, cut to the target, the viewport and the clip.
#include "platform/sdl/blend_fill.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "../ui/software_target.hpp"

namespace vt::sdl {
namespace {

using Target = ui::testing::SoftwareTarget;

constexpr int kW = 203, kH = 61;

// SDL's way: a texture of the colour copied with blending and the alpha as its alpha mod.
void copyOfColour(SDL_Renderer* renderer, const SDL_Rect& at, SDL_Color c) {
  SDL_Texture* swatch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, at.w, at.h);
  ASSERT_NE(swatch, nullptr);
  void* pixels = nullptr;
  int pitch = 0;
  ASSERT_EQ(SDL_LockTexture(swatch, nullptr, &pixels, &pitch), 0);
  const Uint32 value = 0xff000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
  for (int y = 0; y < at.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
    std::fill_n(row, at.w, value);
  }
  SDL_UnlockTexture(swatch);
  SDL_SetTextureBlendMode(swatch, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(swatch, c.a);
  SDL_RenderCopy(renderer, swatch, nullptr, &at);
  SDL_RenderFlush(renderer);
  SDL_DestroyTexture(swatch);
}

// Every pixel a random colour and alpha, the same in both targets.
void scatter(const Target& a, const Target& b, std::mt19937& random) {
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const Uint32 v = random();
      for (const Target* t : {&a, &b}) {
        SDL_Surface* s = t->surface();
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = v;
      }
    }
  }
}

// The target told to blendFill for as long as it lives, so that a failed assertion leaves no
// stale renderer behind.
struct Told {
  explicit Told(const Target& t) : renderer(t.renderer()) { drawsInto(t.renderer(), t.surface()); }
  ~Told() { drawsInto(renderer, nullptr); }
  Told(const Told&) = delete;
  Told& operator=(const Told&) = delete;
  SDL_Renderer* renderer;
};

struct Case {
  const char* what;
  SDL_Rect rect;
  SDL_Rect viewport;  // w 0: none set
  SDL_Rect clip;      // w 0: none set
};

TEST(BlendFill, LandsSdlsCopyOfTheColourExactly) {
  const Case cases[] = {
      {"the whole target", {0, 0, kW, kH}, {}, {}},
      {"widths not a multiple of four", {3, 2, 1, 5}, {}, {}},
      {"seven wide", {10, 7, 7, 9}, {}, {}},
      {"full rows, some of them", {0, 13, kW, 20}, {}, {}},
      {"reaching off every side", {-20, -9, kW + 45, kH + 30}, {}, {}},
      {"off the target", {kW + 5, 0, 30, 30}, {}, {}},
      {"in a viewport", {-4, 5, 150, 90}, {30, 10, 120, 40}, {}},
      {"under a clip", {0, 0, kW, kH}, {}, {17, 9, 101, 33}},
      {"a clip in a viewport", {5, 0, 200, 60}, {21, 4, 150, 50}, {-6, 3, 90, 70}},
  };
  std::mt19937 random(11);
  auto byte = [&](int lo, int hi) { return static_cast<Uint8>(std::uniform_int_distribution<int>(lo, hi)(random)); };
  for (const Case& c : cases) {
    for (int round = 0; round < 12; ++round) {
      // The ends of the alpha's range and half, then any.
      const Uint8 alpha = round == 0 ? 1 : round == 1 ? 254 : round == 2 ? 128 : byte(1, 254);
      const SDL_Color colour{byte(0, 255), byte(0, 255), byte(0, 255), alpha};
      Target sdl(kW, kH), ours(kW, kH);
      const Told told(ours);
      scatter(sdl, ours, random);
      for (const Target* t : {&sdl, &ours}) {
        if (c.viewport.w > 0) SDL_RenderSetViewport(t->renderer(), &c.viewport);
        if (c.clip.w > 0) SDL_RenderSetClipRect(t->renderer(), &c.clip);
      }
      copyOfColour(sdl.renderer(), c.rect, colour);
      EXPECT_TRUE(blendFill(ours.renderer(), c.rect, colour));
      ASSERT_EQ(sdl.maxDifference(ours, true), 0) << c.what << ", alpha " << int{alpha};
    }
  }
}

TEST(BlendFill, DrawsAfterWhatTheRendererStillHolds) {
  Target sdl(kW, kH), ours(kW, kH);
  const Told told(ours);
  const SDL_Rect under{20, 10, 50, 30}, over{0, 0, kW, kH};
  const SDL_Color colour{200, 30, 90, 77};
  for (Target* t : {&sdl, &ours}) {
    t->clear({10, 20, 30, 255});
    SDL_SetRenderDrawColor(t->renderer(), 250, 250, 0, 255);
    SDL_RenderFillRect(t->renderer(), &under);  // queued, not drawn yet
  }
  copyOfColour(sdl.renderer(), over, colour);
  EXPECT_TRUE(blendFill(ours.renderer(), over, colour));
  EXPECT_EQ(sdl.maxDifference(ours, true), 0);
}

TEST(BlendFill, RefusesWhatItCannotStandInFor) {
  Target target(kW, kH), unknown(kW, kH), before(kW, kH);
  target.clear({10, 20, 30, 255});
  before.clear({10, 20, 30, 255});
  std::optional<Told> told(std::in_place, target);
  const SDL_Rect all{0, 0, kW, kH};
  // Clear and opaque colours are SDL's own cases.
  EXPECT_FALSE(blendFill(target.renderer(), all, {255, 0, 0, 0}));
  EXPECT_FALSE(blendFill(target.renderer(), all, {255, 0, 0, 255}));
  EXPECT_FALSE(blendFill(unknown.renderer(), all, {255, 0, 0, 100}));
  SDL_RenderSetScale(target.renderer(), 2, 2);
  EXPECT_FALSE(blendFill(target.renderer(), all, {255, 0, 0, 100}));
  SDL_RenderSetScale(target.renderer(), 1, 1);
  SDL_Texture* texture = SDL_CreateTexture(target.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
  ASSERT_NE(texture, nullptr);
  SDL_SetRenderTarget(target.renderer(), texture);
  EXPECT_FALSE(blendFill(target.renderer(), all, {255, 0, 0, 100}));
  SDL_SetRenderTarget(target.renderer(), nullptr);
  SDL_DestroyTexture(texture);
  EXPECT_EQ(target.maxDifference(before, true), 0);
  // Forgotten, the surface is not written any more.
  told.reset();
  EXPECT_FALSE(blendFill(target.renderer(), all, {255, 0, 0, 100}));
}

}  // namespace
}  // namespace vt::sdl
