// The kept backdrop drawn two ways on the software renderer: written in as runs (where the
// renderer's surface is told) and copied from its texture (where it is not, as every other
// renderer has it). Both must land the same bytes, shaken or not.
#include "platform/render/background_cache.hpp"
#include "platform/render/shapes.hpp"
#include "platform/sdl/blend_fill.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vt::render {
namespace {

constexpr glm::ivec2 kSize{540, 960};
constexpr std::size_t kTextureBytes = static_cast<std::size_t>(kSize.x) * kSize.y * 4;

// A pitch of the kind the match paints: stripes, lines, a circle, a net of thin lines, a
// translucent shade; or, as `gradient`, colour changing along every row.
struct Pitch final : Backdrop {
  glm::vec4 grass{0.25f, 0.6f, 0.2f, 1.f};
  bool gradient = false;

  bool sameAs(const Backdrop& other) const override {
    const auto* pitch = dynamic_cast<const Pitch*>(&other);
    return pitch && pitch->grass == grass && pitch->gradient == gradient;
  }
  void paint(Batcher& batcher) const override {
    GroupDef group;
    group.layer = Layer::Ground;
    group.sortTriangles = false;
    batcher.beginGroup(group);
    if (gradient) {
      const glm::vec3 corners[4] = {{-6.f, -11.f, kGroundZ}, {6.f, -11.f, kGroundZ}, {6.f, 11.f, kGroundZ}, {-6.f, 11.f, kGroundZ}};
      const glm::vec4 colours[4] = {{0.f, 0.f, 0.f, 1.f}, {1.f, 0.3f, 0.f, 1.f}, {0.f, 1.f, 1.f, 1.f}, {0.2f, 0.f, 1.f, 1.f}};
      fillQuad(batcher, corners, colours);
      return;
    }
    for (int band = 0; band < 11; ++band) {
      const float y = -11.f + 2.f * static_cast<float>(band);
      fillRect(batcher, {{-6.f, y}, {6.f, y + 2.f}}, kGroundZ, band % 2 ? grass : grass * glm::vec4(0.9f, 0.9f, 0.9f, 1.f));
    }
    const glm::vec4 white{1.f, 1.f, 1.f, 1.f};
    strokeRect(batcher, {{-5.f, -9.5f}, {5.f, 9.5f}}, 0.1f, kGroundZ, white);
    strokeLine(batcher, {-5.f, 0.f}, {5.f, 0.f}, 0.1f, kGroundZ, white);
    strokeArc(batcher, {0.f, 0.f}, 3.f, 0.1f, kGroundZ, white);
    fillDisc(batcher, {0.f, 0.f}, 0.2f, kGroundZ, white);
    for (int i = 0; i <= 12; ++i) {
      const float x = -3.f + 0.5f * static_cast<float>(i);
      strokeLine(batcher, {x, 8.f}, {x + 0.7f, 10.f}, 0.05f, kGroundZ, white);
    }
    fillRectVertical(batcher, {{-3.f, 8.f}, {3.f, 9.f}}, kGroundZ, {1.f, 0.2f, 0.3f, 0.2f}, {1.f, 0.2f, 0.3f, 0.6f});
  }
};

// A software renderer on a surface of its own, told to sdl::drawsInto or not.
struct Target {
  explicit Target(bool told)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kSize.x, kSize.y, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        batcher(renderer),
        cache(renderer) {
    if (told) sdl::drawsInto(renderer, surface);
  }
  ~Target() {
    sdl::drawsInto(renderer, nullptr);
    if (offscreen) SDL_DestroyTexture(offscreen);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // Over a colour the backdrop never has, so a pixel it leaves out shows.
  void draw(const std::shared_ptr<const Pitch>& pitch, glm::ivec2 shift) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 255, 0, 255, 17);
    SDL_RenderClear(renderer);
    const BackgroundView view{kSize, Camera::forViewport({0.f, 0.f, -10.f}, 10.f, kSize), Light{}};
    cache.draw(batcher, view, pitch, shift);
  }
  // Every byte of the surface, alpha too; a target texture is copied onto it first.
  std::vector<Uint32> pixels() const {
    if (offscreen) {
      SDL_SetRenderTarget(renderer, nullptr);
      SDL_SetTextureBlendMode(offscreen, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer, offscreen, nullptr, nullptr);
      SDL_SetRenderTarget(renderer, offscreen);
    }
    SDL_RenderFlush(renderer);
    std::vector<Uint32> out;
    for (int y = 0; y < kSize.y; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      out.insert(out.end(), row, row + kSize.x);
    }
    return out;
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  Batcher batcher;
  BackgroundCache cache;
  /// The target texture drawn into, when there is one.
  SDL_Texture* offscreen = nullptr;
};

long differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  long count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
  return count;
}

const std::vector<glm::ivec2> kShifts{{0, 0}, {5, 3}, {-4, -2}, {0, 7}, {-9, 0}, {1, -1}, {3000, -3000}, {-700, 2000}};

TEST(BackgroundCacheTest, RunsLandTheBytesTheTextureCopyLands) {
  Target runs(true), texture(false);
  auto pitch = std::make_shared<Pitch>();
  for (const bool changed : {false, true}) {
    if (changed) {
      auto other = std::make_shared<Pitch>();
      other->grass = {0.6f, 0.5f, 0.1f, 1.f};
      pitch = other;
    }
    for (const glm::ivec2 shift : kShifts) {
      SCOPED_TRACE(::testing::Message() << (changed ? "changed, " : "") << "shift " << shift.x << ", " << shift.y);
      runs.draw(pitch, shift);
      texture.draw(pitch, shift);
      EXPECT_EQ(differing(runs.pixels(), texture.pixels()), 0);
    }
  }
  EXPECT_EQ(runs.cache.redrawCount(), 2) << "painted once, and once more when it changed";
  EXPECT_EQ(texture.cache.redrawCount(), 2);
  EXPECT_LT(runs.cache.heldBytes(), 64u * 1024) << "the pitch is held as runs";
  EXPECT_EQ(texture.cache.heldBytes(), kTextureBytes) << "an untold renderer keeps the texture";
}

TEST(BackgroundCacheTest, APictureOfManyColoursAlongEachRowKeepsItsTexture) {
  Target told(true), texture(false);
  auto gradient = std::make_shared<Pitch>();
  gradient->gradient = true;
  for (const glm::ivec2 shift : kShifts) {
    SCOPED_TRACE(::testing::Message() << "shift " << shift.x << ", " << shift.y);
    told.draw(gradient, shift);
    texture.draw(gradient, shift);
    EXPECT_EQ(differing(told.pixels(), texture.pixels()), 0);
  }
  EXPECT_EQ(told.cache.heldBytes(), kTextureBytes);
}

// Once kept as runs, the renderer is put in a state where drawing lands elsewhere than one to one
// on its surface: the runs are written cut to it, or the picture goes back into a texture.
TEST(BackgroundCacheTest, WhereTheRunsCannotLandOneToOneTheyGoBackToATexture) {
  struct Case {
    std::string name;
    std::function<void(Target&)> set;
    bool keepsRuns;
  };
  const std::vector<Case> cases{
      {"a clip", [](Target& t) { const SDL_Rect clip{30, 40, 200, 300}; SDL_RenderSetClipRect(t.renderer, &clip); }, true},
      {"a viewport moved past the corner",
       [](Target& t) { const SDL_Rect view{17, -11, kSize.x, kSize.y}; SDL_RenderSetViewport(t.renderer, &view); }, true},
      {"a smaller viewport",
       [](Target& t) { const SDL_Rect view{0, 0, 300, 500}; SDL_RenderSetViewport(t.renderer, &view); }, false},
      {"a scale", [](Target& t) { SDL_RenderSetScale(t.renderer, 2.f, 2.f); }, false},
      {"a target texture",
       [](Target& t) {
         t.offscreen = SDL_CreateTexture(t.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSize.x, kSize.y);
         SDL_SetRenderTarget(t.renderer, t.offscreen);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target runs(true), texture(false);
    const auto pitch = std::make_shared<Pitch>();
    runs.draw(pitch, {0, 0});
    ASSERT_LT(runs.cache.heldBytes(), kTextureBytes / 4);
    c.set(runs);
    c.set(texture);
    for (const glm::ivec2 shift : {glm::ivec2(0, 0), glm::ivec2(6, -4)}) {
      runs.draw(pitch, shift);
      texture.draw(pitch, shift);
      EXPECT_EQ(differing(runs.pixels(), texture.pixels()), 0) << "shift " << shift.x << ", " << shift.y;
    }
    EXPECT_EQ(runs.cache.heldBytes() < kTextureBytes, c.keepsRuns);
    EXPECT_EQ(runs.cache.redrawCount(), 1) << "the runs are put back, not painted again";
  }
}

}  // namespace
}  // namespace vt::render
