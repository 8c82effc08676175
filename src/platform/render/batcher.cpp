#include "platform/render/batcher.hpp"

#include "platform/base/log.hpp"
#include "platform/render/color.hpp"
#include "platform/render/stamp_cache.hpp"

#include <SDL2/SDL_error.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace vt::render {
namespace {

constexpr glm::vec2 kNoUv[3] = {{0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}};
constexpr int kSoftDotSize = 64;
// A stamp not used for this many frames goes: one of a moving sprite, whose corners cut to other
// whole pixels from frame to frame, or of a ball's shadow as it grows, is seldom used again.
constexpr int kStampFrames = 4;

glm::vec3 faceNormal(const glm::vec3 (&p)[3]) { return glm::cross(p[1] - p[0], p[2] - p[0]); }

// The camera looks along +z: a face whose outside points to +z shows its back.
bool facesAway(glm::vec3 normal) { return normal.z >= 0.f; }

// With its corners cut to whole pixels, as the software renderer cuts them, a triangle whose
// corners fall in one line fills nothing; many of a small model's are such slivers. (For
// corners left of or above the origin the cut is not a floor; those are kept.)
bool coversNoPixel(const SDL_Vertex (&v)[3]) {
  int x[3], y[3];
  for (int i = 0; i < 3; ++i) {
    if (!(v[i].position.x >= 0.f && v[i].position.y >= 0.f && v[i].position.x < 1e6f && v[i].position.y < 1e6f)) return false;
    x[i] = static_cast<int>(v[i].position.x);
    y[i] = static_cast<int>(v[i].position.y);
  }
  return static_cast<long long>(x[1] - x[0]) * (y[2] - y[0]) == static_cast<long long>(y[1] - y[0]) * (x[2] - x[0]);
}

// Folds a plain value into a running digest, eight bytes at a time (a byte at a time cost a
// match frame more than a million instructions).
template <typename T>
void digest(std::uint64_t& key, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  const auto fold = [&key](std::uint64_t word) { key = (std::rotl(key, 5) ^ word) * 0x9e3779b97f4a7c15ULL; };
  std::size_t i = 0;
  for (; i + 8 <= sizeof(T); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    fold(word);
  }
  if (i < sizeof(T)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, sizeof(T) - i);
    fold(word);
  }
}

SDL_BlendMode sdlBlend(Blend blend, bool opaque) {
  if (blend == Blend::Additive) return SDL_BLENDMODE_ADD;
  return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

Batcher::Batcher(SDL_Renderer* renderer) : renderer_(renderer) {
  if (StampCache::wholePixelRaster(renderer_)) {
    stamps_ = std::make_unique<StampCache>(renderer_, kStampFrames);
    canvas_ = std::make_unique<sdl::TriangleCanvas>(renderer_);
  }
}

Batcher::~Batcher() {
  stamps_.reset();
  canvas_.reset();
  if (softDot_) SDL_DestroyTexture(softDot_);
  if (roundDot_) SDL_DestroyTexture(roundDot_);
}

void Batcher::begin(const Camera& camera, const Light& light) {
  camera_ = camera;
  light_ = light;
  triangles_.clear();
  groups_.clear();
}

void Batcher::beginGroup(const GroupDef& def) {
  groups_.push_back({def, triangles_.size(), 0, groups_.size()});
}

void Batcher::ensureGroup(const glm::vec3 (&p)[3]) {
  if (!groups_.empty()) return;
  GroupDef def;
  def.anchor = (p[0] + p[1] + p[2]) / 3.f;
  beginGroup(def);
}

void Batcher::push(const glm::vec3 (&p)[3], const glm::vec4 (&colors)[3], const glm::vec2 (&uv)[3]) {
  push(p, {toSdlColor(colors[0]), toSdlColor(colors[1]), toSdlColor(colors[2])}, uv);
}

void Batcher::push(const glm::vec3 (&p)[3], const SDL_Color (&colors)[3], const glm::vec2 (&uv)[3]) {
  ensureGroup(p);
  Triangle tri{};
  tri.opaque = true;
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 pixel = camera_.worldToPixel(p[i]);
    tri.v[i].position = {pixel.x, pixel.y};
    tri.v[i].color = colors[i];
    tri.v[i].tex_coord = {uv[i].x, uv[i].y};
    tri.opaque = tri.opaque && tri.v[i].color.a == 255;
  }
  tri.depth = (p[0].z + p[1].z + p[2].z) / 3.f;
  triangles_.push_back(tri);
  ++groups_.back().count;
}

bool Batcher::addLit(const glm::vec3 (&p)[3], const Surface& surface) {
  const glm::vec3 normal = faceNormal(p);
  if (facesAway(normal)) return false;
  const glm::vec4 color = shadePoint(light_, surface, normal);
  push(p, {color, color, color}, kNoUv);
  return true;
}

bool Batcher::addLitSmooth(const glm::vec3 (&p)[3], const glm::vec3 (&normals)[3], const Surface& surface) {
  if (facesAway(faceNormal(p))) return false;
  push(p, {shadePoint(light_, surface, normals[0]), shadePoint(light_, surface, normals[1]),
           shadePoint(light_, surface, normals[2])},
       kNoUv);
  return true;
}

void Batcher::addFlat(const glm::vec3 (&p)[3], const glm::vec4 (&colors)[3], const glm::vec2 (&uv)[3]) {
  push(p, colors, uv);
}

void Batcher::addFlat(const glm::vec3 (&p)[3], glm::vec4 color) { push(p, {color, color, color}, kNoUv); }

void Batcher::addShaded(const glm::vec3 (&p)[3], const SDL_Color (&colors)[3]) { push(p, colors, kNoUv); }

void Batcher::flush() {
  std::vector<Group> order = groups_;
  std::stable_sort(order.begin(), order.end(), [](const Group& a, const Group& b) {
    if (a.def.layer != b.def.layer) return a.def.layer < b.def.layer;
    if (a.def.layer != Layer::World) return a.order < b.order;
    if (a.def.anchor.z != b.def.anchor.z) return a.def.anchor.z > b.def.anchor.z;
    if (a.def.anchor.y != b.def.anchor.y) return a.def.anchor.y > b.def.anchor.y;
    return a.order < b.order;
  });

  lastDrawCalls_ = 0;
  lastStampCopies_ = 0;
  lastCovered_ = 0;
  lastKey_ = 0xcbf29ce484222325ULL;
  // A scale set since the batcher was made would stretch stamps; they wait for an unscaled frame.
  const bool wholePixels = StampCache::wholePixelRaster(renderer_);
  const bool stamping = stamps_ && wholePixels;
  std::vector<SDL_Vertex> run, flat;
  SDL_Texture* runTexture = nullptr;
  Blend runBlend = Blend::Alpha;
  bool runOpaque = true;
  for (const Group& group : order) {
    if (covered(group)) {
      ++lastCovered_;
      continue;
    }
    const auto first = triangles_.begin() + static_cast<std::ptrdiff_t>(group.first);
    const auto last = first + static_cast<std::ptrdiff_t>(group.count);
    if (group.def.sortTriangles) {
      std::stable_sort(first, last, [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });
    }
    digest(lastKey_, group.def.texture);
    digest(lastKey_, group.def.blend);
    digest(lastKey_, group.def.stamped);
    for (auto tri = first; tri != last; ++tri) digest(lastKey_, tri->v);
    if (stamping && group.def.stamped && !group.def.texture && group.def.blend == Blend::Alpha && first != last) {
      flat.clear();
      for (auto tri = first; tri != last; ++tri) flat.insert(flat.end(), std::begin(tri->v), std::end(tri->v));
      if (stamps_->acceptsFlat(flat)) {
        if (!run.empty()) {
          drawRun(run, runTexture, runBlend, runOpaque);
          run.clear();
        }
        if (stamps_->drawFlat(flat)) {
          ++lastStampCopies_;
          continue;
        }
      }
    }
    for (auto tri = first; tri != last; ++tri) {
      if (stamping && group.def.stamped && group.def.texture && group.def.blend == Blend::Alpha && last - tri >= 2 &&
          stamps_->accepts(tri[0].v, tri[1].v)) {
        if (!run.empty()) {
          drawRun(run, runTexture, runBlend, runOpaque);
          run.clear();
        }
        if (stamps_->draw(group.def.texture, tri[0].v, tri[1].v)) {
          ++lastStampCopies_;
          ++tri;
          continue;
        }
      }
      if (wholePixels && coversNoPixel(tri->v)) continue;
      const bool opaque = tri->opaque && group.def.texture == nullptr;
      const bool sameState = group.def.texture == runTexture && group.def.blend == runBlend && opaque == runOpaque;
      if (!sameState && !run.empty()) {
        drawRun(run, runTexture, runBlend, runOpaque);
        run.clear();
      }
      runTexture = group.def.texture;
      runBlend = group.def.blend;
      runOpaque = opaque;
      run.insert(run.end(), std::begin(tri->v), std::end(tri->v));
    }
  }
  if (!run.empty()) drawRun(run, runTexture, runBlend, runOpaque);
  triangles_.clear();
  groups_.clear();
  cover_ = {};
  if (stamps_) stamps_->endFrame();
}

bool Batcher::covered(const Group& group) const {
  if (cover_.w <= 0 || cover_.h <= 0 || group.count == 0) return false;
  // Every pixel a triangle may touch lies within its corners' bounds widened by one pixel.
  const float left = static_cast<float>(cover_.x) + 1.f, top = static_cast<float>(cover_.y) + 1.f;
  const float right = static_cast<float>(cover_.x + cover_.w) - 1.f, bottom = static_cast<float>(cover_.y + cover_.h) - 1.f;
  for (std::size_t i = group.first; i < group.first + group.count; ++i) {
    for (const SDL_Vertex& v : triangles_[i].v) {
      if (!(v.position.x >= left && v.position.x <= right && v.position.y >= top && v.position.y <= bottom)) return false;
    }
  }
  return true;
}

std::size_t Batcher::stampCount() const { return stamps_ ? stamps_->size() : 0; }

namespace {

bool shaded(const std::vector<SDL_Vertex>& vertices) {
  auto same = [](const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  for (std::size_t k = 0; k + 2 < vertices.size(); k += 3) {
    if (!same(vertices[k].color, vertices[k + 1].color) || !same(vertices[k].color, vertices[k + 2].color)) return true;
  }
  return false;
}

}  // namespace

void Batcher::drawRun(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture, Blend blend, bool opaque) {
  const SDL_BlendMode mode = sdlBlend(blend, opaque);
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
  ++lastDrawCalls_;
  // SDL maps a colour per pixel of every shaded triangle it fills (one of a single colour it
  // fills fast); the canvas lands the same pixels several times faster. Blended runs stay
  // SDL's: the pitch's lines lie over its bands, and laying translucent triangles over each
  // other before they land rounds apart from SDL.
  if (!texture && canvas_ && mode == SDL_BLENDMODE_NONE && shaded(vertices) && canvas_->draw(vertices)) return;
  if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0) != 0) {
    log::warn("render: SDL_RenderGeometry failed: {}", SDL_GetError());
  }
}

SDL_Texture* Batcher::softDotTexture() {
  // A squared falloff keeps a bright core and a long soft edge.
  if (!softDot_) softDot_ = makeDot([](float r) { return (1.f - r * r) * (1.f - r * r); });
  return softDot_;
}

SDL_Texture* Batcher::roundDotTexture() {
  // Solid to 80% of the radius, then a smooth edge instead of jagged pixels.
  if (!roundDot_) {
    roundDot_ = makeDot([](float r) {
      const float t = std::clamp((1.f - r) / 0.2f, 0.f, 1.f);
      return t * t * (3.f - 2.f * t);
    });
  }
  return roundDot_;
}

SDL_Texture* Batcher::makeDot(float (*alphaAt)(float radius)) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSoftDotSize, kSoftDotSize);
  if (!texture) {
    log::warn("render: cannot create a dot texture: {}", SDL_GetError());
    return nullptr;
  }
  std::vector<Uint32> pixels(kSoftDotSize * kSoftDotSize);
  const float half = kSoftDotSize * 0.5f;
  for (int y = 0; y < kSoftDotSize; ++y) {
    for (int x = 0; x < kSoftDotSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float r = std::min(1.f, std::sqrt(dx * dx + dy * dy));
      const auto a = static_cast<Uint32>(std::lround(std::clamp(alphaAt(r), 0.f, 1.f) * 255.f));
      pixels[static_cast<std::size_t>(y * kSoftDotSize + x)] = (a << 24) | 0x00ffffffu;
    }
  }
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kSoftDotSize * static_cast<int>(sizeof(Uint32)));
  return texture;
}

}  // namespace vt::render
