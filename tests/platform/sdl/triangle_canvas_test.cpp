// Triangles filled by our own loop land the pixels SDL's software renderer lands, exactly:
// triangles of every turn, size and colour, reaching off the target or cut by a clip, blended
// or written, one by one or in a run, in one band of rows or many.
#include "platform/sdl/triangle_canvas.hpp"

#include "platform/sdl/blend_fill.hpp"
#include "platform/sdl/pixel_over.hpp"

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

#include "../ui/software_target.hpp"

namespace vt::sdl {
namespace {

constexpr SDL_Color kBackground{40, 90, 60, 255};

// The UI tests' software target serves here too.
using Target = ui::testing::SoftwareTarget;

struct Pair {
  Target sdl{200, 160};
  Target ours{200, 160};
  TriangleCanvas canvas{ours.renderer()};
  /// `direct`: the canvas lays its pixels straight onto the surface it is told of.
  explicit Pair(bool direct = false) {
    for (auto* t : {&sdl, &ours}) {
      t->clear(kBackground);
      SDL_SetRenderDrawBlendMode(t->renderer(), SDL_BLENDMODE_BLEND);
    }
    if (direct) drawsInto(ours.renderer(), ours.surface());
  }
  ~Pair() { drawsInto(ours.renderer(), nullptr); }
};

SDL_Vertex at(float x, float y, SDL_Color c) { return {{x, y}, c, {0, 0}}; }

TEST(TriangleCanvas, SingleTrianglesLandSdlsPixelsExactly) {
  std::mt19937 random(7);
  auto coordinate = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  auto channel = [&] { return static_cast<Uint8>(coordinate(0, 255)); };
  for (int round = 0; round < 600; ++round) {
    // Every other round onto the surface the renderer draws into, by our own blend.
    Pair pair(round % 2 == 1);
    // Some reach off the target, some are thin slivers, half turn each way; the alphas run
    // from clear to opaque so both the blended and the written paths are taken.
    std::vector<SDL_Vertex> v;
    for (int k = 0; k < 3; ++k) {
      const Uint8 alpha = round % 5 == 0 ? 255 : channel();
      // Corners anywhere, whole or not: SDL cuts them as it cuts them.
      const float fx = round % 2 ? static_cast<float>(coordinate(0, 99)) / 100.f : 0.f;
      const float fy = round % 2 ? static_cast<float>(coordinate(0, 99)) / 100.f : 0.f;
      v.push_back(at(static_cast<float>(coordinate(-30, 230)) + fx, static_cast<float>(coordinate(-30, 190)) - fy,
                     {channel(), channel(), channel(), alpha}));
    }
    if (round % 3 == 0) v[2] = at(v[0].position.x + static_cast<float>(coordinate(-2, 2)), static_cast<float>(coordinate(-30, 190)), v[2].color);
    if (round % 7 == 0) {
      for (auto& vertex : v) vertex.color.a = 255;
    }
    const std::vector<int> indices{0, 1, 2};
    const bool opaque = v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255;
    // The mesh sends opaque triangles unblended, as the canvas takes them.
    SDL_SetRenderDrawBlendMode(pair.sdl.renderer(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(pair.sdl.renderer(), nullptr, v.data(), 3, indices.data(), 3);
    ASSERT_TRUE(pair.canvas.draw(v, indices));
    ASSERT_EQ(pair.sdl.maxDifference(pair.ours, true), 0) << "round " << round;
  }
}

TEST(PixelOver, LandsWhatSdlsBlitLandsOnTheWindowsAndTheMemorysFormats) {
  std::mt19937 random(11);
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    constexpr int kW = 300, kH = 40;
    std::vector<Uint32> source(kW * kH), target(kW * kH);
    for (Uint32& p : source) p = random();
    for (Uint32& p : target) p = random();
    for (int x = 0; x < kW; ++x) source[static_cast<std::size_t>(x)] = (source[static_cast<std::size_t>(x)] & 0xffffff) | (x % 2 ? 0xff000000u : 0u);
    std::vector<Uint32> blitted = target, ours = target;
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(source.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(blitted.data(), kW, kH, 32, kW * 4, format);
    ASSERT_TRUE(from && to);
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(from, nullptr, to, nullptr), 0);
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    ASSERT_TRUE(overLikeSdl(ours.data(), source.data(), kW * kH, format)) << "this SDL blends as one of the known forms";
    const Uint32 shown = format == SDL_PIXELFORMAT_RGB888 ? 0x00ffffffu : 0xffffffffu;
    int differing = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) differing += ((ours[i] ^ blitted[i]) & shown) != 0;
    EXPECT_EQ(differing, 0);
  }
  std::vector<Uint32> one{0x80ffffffu}, under{0};
  EXPECT_FALSE(overLikeSdl(under.data(), one.data(), 1, SDL_PIXELFORMAT_RGB565)) << "other formats are left to SDL";
  EXPECT_EQ(under[0], 0u);
}

TEST(TriangleCanvas, KeepsToTheClipRect) {
  // Clips that cut the draw's bands and tiles anywhere, through the texture and straight onto
  // the surface: only the clip is filled, and it lands what SDL lands there.
  const SDL_Rect clips[] = {{50, 40, 60, 50}, {3, 77, 150, 9}, {111, 0, 89, 160}, {17, 33, 1, 1}};
  const std::vector<SDL_Vertex> v{at(10, 10, {255, 255, 255, 128}), at(190, 30, {255, 0, 0, 200}), at(80, 150, {0, 0, 255, 60}),
                                  at(0, 150, {10, 200, 30, 255}), at(120, 5, {10, 200, 30, 255}), at(199, 159, {90, 20, 230, 255})};
  for (const bool direct : {false, true}) {
    for (const SDL_Rect& clip : clips) {
      Pair pair(direct);
      for (auto* t : {&pair.sdl, &pair.ours}) SDL_RenderSetClipRect(t->renderer(), &clip);
      SDL_RenderGeometry(pair.sdl.renderer(), nullptr, v.data(), 6, nullptr, 0);
      ASSERT_TRUE(pair.canvas.draw(v));
      EXPECT_EQ(pair.sdl.maxDifference(pair.ours, true), 0) << clip.x << "," << clip.y << (direct ? " direct" : "");
      EXPECT_EQ(pair.ours.countDifferent(0, 0, 200, clip.y, kBackground), 0);
    }
  }
}

TEST(TriangleCanvas, RefusesWhatItCannotStandInFor) {
  Pair pair;
  const std::vector<SDL_Vertex> v{at(10, 10, {255, 255, 255, 255}), at(90, 10, {255, 255, 255, 255}), at(10, 90, {255, 255, 255, 255})};
  const std::vector<int> indices{0, 1, 2};
  SDL_SetRenderDrawBlendMode(pair.ours.renderer(), SDL_BLENDMODE_ADD);
  EXPECT_FALSE(pair.canvas.draw(v, indices));
  // Unblended, a translucent triangle writes its alpha into the target, which a copy cannot.
  SDL_SetRenderDrawBlendMode(pair.ours.renderer(), SDL_BLENDMODE_NONE);
  std::vector<SDL_Vertex> glass = v;
  glass[1].color.a = 100;
  EXPECT_FALSE(pair.canvas.draw(glass, indices));
  SDL_SetRenderDrawBlendMode(pair.ours.renderer(), SDL_BLENDMODE_BLEND);
  SDL_RenderSetScale(pair.ours.renderer(), 2.f, 2.f);
  EXPECT_FALSE(pair.canvas.usable());
  EXPECT_FALSE(pair.canvas.draw(v, indices));
  EXPECT_EQ(pair.ours.countDifferent(0, 0, 200, 160, kBackground), 0);
}

// The render batcher sends runs of triangles without indices: opaque runs unblended,
// translucent ones blended, one over the other.
TEST(TriangleCanvas, RunsWithoutIndicesLandAsSdlDrawsThem) {
  std::mt19937 random(11);
  auto number = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (bool opaque : {true, false}) {
    Pair pair;
    std::vector<SDL_Vertex> run;
    for (int k = 0; k < 3 * 40; ++k) {
      const Uint8 alpha = opaque ? 255 : static_cast<Uint8>(number(0, 254));
      run.push_back(at(number(0, 200), number(0, 160), {static_cast<Uint8>(number(0, 255)), static_cast<Uint8>(number(0, 255)),
                                                         static_cast<Uint8>(number(0, 255)), alpha}));
    }
    for (auto* t : {&pair.sdl, &pair.ours}) SDL_SetRenderDrawBlendMode(t->renderer(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(pair.sdl.renderer(), nullptr, run.data(), static_cast<int>(run.size()), nullptr, 0);
    ASSERT_TRUE(pair.canvas.draw(run));
    // Overlapping translucent triangles are laid over each other in the canvas before they
    // land, which rounds a step apart from blending each onto the target in turn; here up to
    // a dozen lie on one pixel, and the steps add up.
    EXPECT_LE(pair.sdl.maxDifference(pair.ours, true), opaque ? 0 : 8) << (opaque ? "opaque" : "translucent");
  }
}

// Every canvas on a thread fills one shared buffer: a small draw on one canvas between two large
// ones on another must leave nothing of itself in theirs, and theirs nothing in it.
TEST(TriangleCanvas, CanvasesTakingTurnsLandWhatEachWouldAlone) {
  Pair large, small;
  const SDL_Color red{250, 30, 20, 200}, blue{20, 40, 250, 150};
  const std::vector<SDL_Vertex> wide{at(-10, -10, red), at(215, 5, red), at(20, 170, red)};
  const std::vector<SDL_Vertex> corner{at(150, 120, blue), at(199, 130, blue), at(170, 159, blue)};
  auto both = [](Pair& pair, const std::vector<SDL_Vertex>& run) {
    SDL_RenderGeometry(pair.sdl.renderer(), nullptr, run.data(), static_cast<int>(run.size()), nullptr, 0);
    return pair.canvas.draw(run);
  };
  ASSERT_TRUE(both(large, wide));
  ASSERT_TRUE(both(small, corner));
  ASSERT_TRUE(both(large, corner));
  ASSERT_TRUE(both(small, wide));
  EXPECT_EQ(large.sdl.maxDifference(large.ours, true), 0);
  EXPECT_EQ(small.sdl.maxDifference(small.ours, true), 0);
}

// Two triangles in a row that make an axis-aligned rect of one colour SDL fills as a rect, cut
// to whole pixels apart from its corner: thin lines of the pitch are such rects.
TEST(TriangleCanvas, RectsOfTwoTrianglesLandAsSdlFillsThem) {
  const std::vector<SDL_FRect> rects{{16.8f, 7.2f, 5.76f, 52.8f}, {10.5f, 20.5f, 20.f, 20.f}, {40.2f, 90.7f, 120.9f, 3.4f},
                                     {100.f, 10.f, 0.5f, 0.5f}};
  for (Uint8 alpha : {Uint8{255}, Uint8{140}}) {
    Pair pair;
    std::vector<SDL_Vertex> run;
    const SDL_Color c{250, 240, 230, alpha};
    for (const SDL_FRect& r : rects) {
      const float left = r.x, top = r.y, right = r.x + r.w, bottom = r.y + r.h;
      // The corners in the order the render batcher gives them, in another order round the same
      // diagonal, and round the other diagonal, which SDL fills as two triangles.
      for (SDL_FPoint p : {SDL_FPoint{right, bottom}, {right, top}, {left, top}, {right, bottom}, {left, top}, {left, bottom},
                           {left, top}, {right, bottom}, {right, top}, {left, bottom}, {right, bottom}, {left, top},
                           {left, bottom}, {right, bottom}, {right, top}, {left, bottom}, {right, top}, {left, top}}) {
        run.push_back({p, c, {0, 0}});
      }
      // A lone triangle between them is filled here.
      run.push_back(at(left, bottom + 4, c));
      run.push_back(at(right + 6, bottom + 9, c));
      run.push_back(at(left - 3, bottom + 14, c));
    }
    for (auto* t : {&pair.sdl, &pair.ours}) SDL_SetRenderDrawBlendMode(t->renderer(), alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(pair.sdl.renderer(), nullptr, run.data(), static_cast<int>(run.size()), nullptr, 0);
    ASSERT_TRUE(pair.canvas.draw(run));
    EXPECT_EQ(pair.sdl.maxDifference(pair.ours, true), 0) << "alpha " << int(alpha);
  }
}

// A tall draw is filled and copied a band of rows at a time: triangles reaching over many bands,
// laid over each other across band edges, and a rect pair between them (what comes before it
// beneath, what comes after over it) land as one buffer of the whole draw lands them.
TEST(TriangleCanvas, TallDrawsInBandsLandAsOneBufferWould) {
  constexpr int kW = 180, kH = 420;
  std::mt19937 random(23);
  auto number = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  auto channel = [&] { return static_cast<Uint8>(number(0, 255)); };
  for (bool opaque : {true, false}) {
    auto colour = [&] { return SDL_Color{channel(), channel(), channel(), opaque ? Uint8{255} : static_cast<Uint8>(number(20, 230))}; };
    std::vector<SDL_Vertex> run;
    auto triangle = [&](float x0, float y0, float x1, float y1, float x2, float y2) {
      for (auto [x, y] : {SDL_FPoint{x0, y0}, {x1, y1}, {x2, y2}}) run.push_back(at(x, y, colour()));
    };
    auto some = [&] {
      // Tall ones reaching off the top and bottom, over a dozen bands each.
      for (int k = 0; k < 6; ++k) {
        triangle(number(-20, kW + 20), number(-40, 60), number(-20, kW + 20), number(330, kH + 40), number(-20, kW + 20),
                 number(0, kH));
      }
      // Slivers a few rows either side of a band's edge, corners whole or not.
      for (int k = 0; k < 10; ++k) {
        const float edge = static_cast<float>(16 * number(1, kH / 16 - 1)), half = number(0, 1) * 0.5f;
        triangle(number(0, kW), edge - number(1, 3) + half, number(0, kW), edge + number(1, 3) - half, number(0, kW),
                 edge + number(-1, 1));
      }
    };
    some();
    // The rect pair, in the render batcher's order, over rows of many bands.
    const SDL_Color flat = colour();
    for (SDL_FPoint p : {SDL_FPoint{150.2f, 251.7f}, {150.2f, 133.3f}, {20.5f, 133.3f}, {150.2f, 251.7f}, {20.5f, 133.3f}, {20.5f, 251.7f}}) {
      run.push_back({p, flat, {0, 0}});
    }
    some();

    Target sdl{kW, kH}, banded{kW, kH}, whole{kW, kH};
    for (auto* t : {&sdl, &banded, &whole}) {
      t->clear(kBackground);
      SDL_SetRenderDrawBlendMode(t->renderer(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    TriangleCanvas inBands{banded.renderer(), 16}, inOne{whole.renderer(), kH + 16};
    SDL_RenderGeometry(sdl.renderer(), nullptr, run.data(), static_cast<int>(run.size()), nullptr, 0);
    ASSERT_TRUE(inBands.draw(run));
    ASSERT_TRUE(inOne.draw(run));
    EXPECT_EQ(banded.maxDifference(whole, true), 0) << (opaque ? "opaque" : "translucent");
    // Each triangle counts once, not once per band it reaches.
    EXPECT_EQ(inBands.triangles(), inOne.triangles());
    // Overlapping translucent triangles round apart from SDL's (see above); opaque ones do not.
    EXPECT_LE(sdl.maxDifference(banded, true), opaque ? 0 : 8) << (opaque ? "opaque" : "translucent");
  }
}

// However tall the draw, the buffer holds a band of it: a full-screen triangle at 540x960 keeps
// 32 of its rows, not all 960.
TEST(TriangleCanvas, BufferHoldsABandOfAFullScreenDraw) {
  std::size_t bytes = 0;
  int difference = -1;
  // A thread of its own starts with an empty buffer, whatever earlier tests left in this one's.
  std::thread([&] {
    Target sdl{540, 960}, ours{540, 960};
    for (auto* t : {&sdl, &ours}) {
      t->clear(kBackground);
      SDL_SetRenderDrawBlendMode(t->renderer(), SDL_BLENDMODE_BLEND);
    }
    TriangleCanvas canvas{ours.renderer()};
    const std::vector<SDL_Vertex> v{at(-5, -3, {250, 20, 20, 90}), at(560, 40, {20, 250, 20, 200}), at(200, 975, {20, 20, 250, 140})};
    SDL_RenderGeometry(sdl.renderer(), nullptr, v.data(), 3, nullptr, 0);
    if (canvas.draw(v)) difference = sdl.maxDifference(ours, true);
    bytes = TriangleCanvas::scratchBytes();
  }).join();
  EXPECT_EQ(difference, 0);
  EXPECT_GT(bytes, 0u);
  // A band's pixels, and a few hundred bytes of which tiles and bands are reached.
  EXPECT_LE(bytes, 540u * TriangleCanvas::kBandRows * 4 + 512);
}

}  // namespace
}  // namespace vt::sdl
