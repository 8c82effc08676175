// Where the software renderer's drawing lands in memory, for the drawing that writes pixels
// itself: the viewport cut to the clip and the surface, only on a surface it was told about, at
// scale 1 with no target texture, and with what the renderer still holds drawn first.
#include "platform/sdl/blend_fill.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "../ui/software_target.hpp"

namespace vt::sdl {
namespace {

using Target = ui::testing::SoftwareTarget;

constexpr int kW = 203, kH = 61;

// The target told to drawsInto for as long as it lives, so that a failed assertion leaves no
// stale renderer behind.
struct Told {
  explicit Told(const Target& t) : renderer(t.renderer()) { drawsInto(t.renderer(), t.surface()); }
  ~Told() { drawsInto(renderer, nullptr); }
  Told(const Told&) = delete;
  Told& operator=(const Told&) = delete;
  SDL_Renderer* renderer;
};

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(DirectSurface, TheBoundIsTheViewportCutToTheClipAndTheSurface) {
  struct Case {
    const char* what;
    SDL_Rect viewport;  // w 0: none set
    SDL_Rect clip;      // w 0: none set
    SDL_Rect bound;
  };
  const Case cases[] = {
      {"the whole target", {}, {}, {0, 0, kW, kH}},
      {"a viewport", {30, 10, 120, 40}, {}, {30, 10, 120, 40}},
      {"a viewport reaching off the target", {150, 40, 100, 50}, {}, {150, 40, kW - 150, kH - 40}},
      {"a clip", {}, {17, 9, 101, 33}, {17, 9, 101, 33}},
      {"a clip in a viewport, cut to both", {21, 4, 150, 50}, {-6, 3, 90, 70}, {21, 7, 84, 47}},
  };
  for (const Case& c : cases) {
    Target target(kW, kH);
    const Told told(target);
    if (c.viewport.w > 0) SDL_RenderSetViewport(target.renderer(), &c.viewport);
    if (c.clip.w > 0) SDL_RenderSetClipRect(target.renderer(), &c.clip);
    DirectSurface direct;
    ASSERT_TRUE(directSurface(target.renderer(), direct)) << c.what;
    EXPECT_EQ(direct.surface, target.surface()) << c.what;
    const SDL_Rect viewport = c.viewport.w > 0 ? c.viewport : SDL_Rect{0, 0, kW, kH};
    EXPECT_TRUE(sameRect(direct.viewport, viewport)) << c.what;
    EXPECT_TRUE(sameRect(direct.bound, c.bound))
        << c.what << ": " << direct.bound.x << "," << direct.bound.y << " " << direct.bound.w << "x" << direct.bound.h;
  }
}

TEST(DirectSurface, WhatTheRendererStillHoldsIsDrawnFirst) {
  Target target(kW, kH);
  const Told told(target);
  target.clear({10, 20, 30, 255});
  const SDL_Rect queued{20, 10, 50, 30};
  SDL_SetRenderDrawColor(target.renderer(), 250, 250, 0, 255);
  SDL_RenderFillRect(target.renderer(), &queued);
  DirectSurface direct;
  ASSERT_TRUE(directSurface(target.renderer(), direct));
  const auto* row = static_cast<const Uint8*>(direct.surface->pixels) + 20 * direct.surface->pitch;
  EXPECT_EQ(reinterpret_cast<const Uint32*>(row)[40] & 0xffffffu, 0xfafa00u);
}

TEST(DirectSurface, RefusesWhereItsPixelsWouldNotBeTheRenderersOwn) {
  Target target(kW, kH), unknown(kW, kH);
  std::optional<Told> told(std::in_place, target);
  DirectSurface direct;
  EXPECT_FALSE(directSurface(unknown.renderer(), direct));
  SDL_RenderSetScale(target.renderer(), 2, 2);
  EXPECT_FALSE(directSurface(target.renderer(), direct));
  SDL_RenderSetScale(target.renderer(), 1, 1);
  SDL_Texture* texture = SDL_CreateTexture(target.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
  ASSERT_NE(texture, nullptr);
  SDL_SetRenderTarget(target.renderer(), texture);
  EXPECT_FALSE(directSurface(target.renderer(), direct));
  SDL_SetRenderTarget(target.renderer(), nullptr);
  SDL_DestroyTexture(texture);
  EXPECT_TRUE(directSurface(target.renderer(), direct));
  // Forgotten, the surface is not handed out any more.
  told.reset();
  EXPECT_FALSE(directSurface(target.renderer(), direct));
}

}  // namespace
}  // namespace vt::sdl
