#include "platform/render/coin_picture.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace vt::render {
namespace {

constexpr glm::vec3 kGoldLight{1.0f, 0.88f, 0.36f};
constexpr glm::vec3 kGoldDeep{0.93f, 0.58f, 0.09f};
constexpr glm::vec3 kRim{0.72f, 0.38f, 0.02f};
constexpr glm::vec3 kStar{1.0f, 0.97f, 0.78f};

// Distance to a five-pointed star of outer radius r (negative inside).
float starDistance(glm::vec2 p, float r) {
  constexpr float kPi = 3.14159265f;
  constexpr float kInner = 0.45f;
  const float angle = std::atan2(p.x, -p.y);
  const float sector = 2 * kPi / 5;
  const float a = std::fmod(std::fabs(angle) + sector / 2, sector) - sector / 2;
  const glm::vec2 q = glm::length(p) * glm::vec2(std::cos(a), std::fabs(std::sin(a)));
  // The edge from the outer point (r, 0) to the inner corner at half a sector.
  const glm::vec2 tip{r, 0};
  const glm::vec2 corner = r * kInner * glm::vec2(std::cos(sector / 2), std::sin(sector / 2));
  const glm::vec2 edge = corner - tip;
  const glm::vec2 rel = q - tip;
  const float t = std::clamp(glm::dot(rel, edge) / glm::dot(edge, edge), 0.f, 1.f);
  const float d = glm::length(rel - edge * t);
  const float side = rel.x * edge.y - rel.y * edge.x;
  return side > 0 ? -d : d;
}

// One coin seen slightly from above: an ellipse face over a thicker rim.
struct Coin {
  glm::vec2 centre;
  float radius;
};

float coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// A channel in [0, 1] as a byte, rounded half away from zero as std::lround does, without its call.
Uint8 toByte(float v) {
  const float scaled = v * 255;
  const int whole = static_cast<int>(scaled);
  return static_cast<Uint8>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

glm::vec4 shadeCoin(const Coin& coin, glm::vec2 p) {
  constexpr float kSquash = 0.86f;
  constexpr float kRimDepth = 0.16f;
  const glm::vec2 faceP = (p - coin.centre) / glm::vec2(1, kSquash);
  const glm::vec2 edgeP = (p - coin.centre - glm::vec2(0, coin.radius * kRimDepth)) / glm::vec2(1, kSquash);
  const float face = glm::length(faceP) - coin.radius;
  const float edge = glm::length(edgeP) - coin.radius;
  const float alpha = std::max(coverage(face), coverage(edge));
  if (alpha <= 0) return {};
  glm::vec3 colour = kRim;
  if (face < 0.5f) {
    const float t = std::clamp((faceP.y / coin.radius + 1) / 2, 0.f, 1.f);
    colour = glm::mix(kGoldLight, kGoldDeep, t);
    // A raised ring just inside the edge.
    const float ring = std::fabs(face + coin.radius * 0.14f) - coin.radius * 0.035f;
    colour = glm::mix(colour, kGoldDeep * 0.92f, coverage(ring));
    // The star's distance is negative outside its points, so the face takes the pale star
    // colour and the star itself stays gold. A pixel beyond its points is always wholly covered:
    // there the dearer distance is not worked out.
    const float starRadius = coin.radius * 0.5f;
    const float star = face + coin.radius >= starRadius + 1 ? 1.f : coverage(starDistance(faceP, starRadius));
    colour = glm::mix(colour, kStar, star);
    colour = glm::mix(kRim, colour, coverage(face));
  }
  return {colour, alpha};
}

}  // namespace

int CoinsInPicture(int amount) {
  if (amount <= 100) return 1;
  if (amount <= 300) return 2;
  return 3;
}

SDL_Surface* PaintCoinPicture(int size, int amount) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const int count = CoinsInPicture(amount);
  const float s = static_cast<float>(size);
  // A pile: the back coins higher and to the side, the front one last and lowest.
  const float radius = s * (count == 1 ? 0.42f : 0.34f);
  std::array<Coin, 3> coins{};
  const std::array<glm::vec2, 3> places = count == 1   ? std::array<glm::vec2, 3>{glm::vec2{0.5f, 0.47f}}
                                          : count == 2 ? std::array<glm::vec2, 3>{glm::vec2{0.62f, 0.38f},
                                                                                  glm::vec2{0.4f, 0.58f}}
                                                       : std::array<glm::vec2, 3>{glm::vec2{0.36f, 0.36f},
                                                                                  glm::vec2{0.64f, 0.4f},
                                                                                  glm::vec2{0.48f, 0.62f}};
  for (int i = 0; i < count; ++i) coins[static_cast<std::size_t>(i)] = {places[static_cast<std::size_t>(i)] * s, radius};

  // Outside a coin's box (a pixel's margin round its face and rim) it covers nothing; outside them
  // all the pixels stay as the new surface has them, clear.
  struct Box {
    int left, top, right, bottom;
  };
  std::array<Box, 3> boxes{};
  Box all{size, size, 0, 0};
  for (int i = 0; i < count; ++i) {
    const Coin& coin = coins[static_cast<std::size_t>(i)];
    const int left = std::max(0, static_cast<int>(coin.centre.x - coin.radius) - 2);
    const int top = std::max(0, static_cast<int>(coin.centre.y - coin.radius) - 2);
    const int right = std::min(size, static_cast<int>(coin.centre.x + coin.radius) + 3);
    const int bottom = std::min(size, static_cast<int>(coin.centre.y + coin.radius * 1.2f) + 3);
    boxes[static_cast<std::size_t>(i)] = {left, top, right, bottom};
    all = {std::min(all.left, left), std::min(all.top, top), std::max(all.right, right), std::max(all.bottom, bottom)};
  }

  auto* pixels = static_cast<Uint8*>(surface->pixels);
  for (int y = all.top; y < all.bottom; ++y) {
    Uint8* row = pixels + y * surface->pitch;
    for (int x = all.left; x < all.right; ++x) {
      const glm::vec2 p{x + 0.5f, y + 0.5f};
      glm::vec4 out{0};
      for (int i = 0; i < count; ++i) {
        const Box& box = boxes[static_cast<std::size_t>(i)];
        const bool near = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        const glm::vec4 c = near ? shadeCoin(coins[static_cast<std::size_t>(i)], p) : glm::vec4(0);
        // "Over" in straight alpha (also for a clear coin, whose pass rounds the colour as before).
        const float a = c.a + out.a * (1 - c.a);
        if (a > 0) out = {(glm::vec3(c) * c.a + glm::vec3(out) * out.a * (1 - c.a)) / a, a};
      }
      for (int k = 0; k < 3; ++k) row[x * 4 + k] = toByte(std::clamp(out[k], 0.f, 1.f));
      row[x * 4 + 3] = toByte(out.a);
    }
  }
  return surface;
}

SDL_Surface* PaintGameIcon(int size, int number) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  static constexpr std::array<glm::vec3, 6> kTops{{{1.0f, 0.55f, 0.35f}, {0.35f, 0.8f, 1.0f}, {0.6f, 0.95f, 0.45f},
                                                   {0.85f, 0.55f, 1.0f}, {1.0f, 0.85f, 0.3f}, {0.4f, 0.95f, 0.85f}}};
  const auto colour = static_cast<std::size_t>(std::abs(number)) % kTops.size();
  const int emblem = std::abs(number) % 3;
  const glm::vec3 top = kTops[colour];
  const glm::vec3 bottom = top * 0.55f;
  const float s = static_cast<float>(size);
  const float half = s * 0.46f, corner = s * 0.2f;
  auto* pixels = static_cast<Uint8*>(surface->pixels);
  for (int y = 0; y < size; ++y) {
    Uint8* row = pixels + y * surface->pitch;
    for (int x = 0; x < size; ++x) {
      const glm::vec2 p = glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(s / 2);
      // A rounded square.
      const glm::vec2 q = glm::abs(p) - glm::vec2(half - corner);
      const float box = glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - corner;
      const float alpha = coverage(box);
      glm::vec3 c = glm::mix(top, bottom, std::clamp((p.y / half + 1) / 2, 0.f, 1.f));
      float mark = 0;
      if (emblem == 0) mark = coverage(starDistance(p, s * 0.3f));
      if (emblem == 1) mark = coverage(glm::length(p) - s * 0.26f);
      if (emblem == 2) mark = coverage(std::fabs(glm::length(p) - s * 0.22f) - s * 0.06f);
      c = glm::mix(c, glm::vec3(1.f), mark);
      for (int k = 0; k < 3; ++k) row[x * 4 + k] = static_cast<Uint8>(std::lround(std::clamp(c[k], 0.f, 1.f) * 255));
      row[x * 4 + 3] = static_cast<Uint8>(std::lround(alpha * 255));
    }
  }
  return surface;
}

}  // namespace vt::render
