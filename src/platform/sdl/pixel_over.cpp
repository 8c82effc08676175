#include "platform/sdl/pixel_over.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace vt::sdl {
namespace {

// SDL's MMX blend: each channel, alpha's too, is (s * a >> 8) + (d * (255 - a) >> 8), but
// alpha's source factor is 255.
Uint32 overMmx(Uint32 s, Uint32 d) {
  const Uint32 a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  Uint32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const Uint32 sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
    const Uint32 factor = shift == 24 ? 255 : a;
    out |= (((sc * factor) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
  }
  return out;
}

// SDL's C blend: red and blue in one word, then green, each d + ((s - d) * a >> 8) in wrapping
// unsigned arithmetic; alpha a + (da * (255 - a) >> 8).
Uint32 overPlain(Uint32 s, Uint32 d) {
  const Uint32 a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const Uint32 s1 = s & 0xff00ff, d1 = d & 0xff00ff;
  const Uint32 rb = (d1 + ((s1 - d1) * a >> 8)) & 0xff00ff;
  const Uint32 g = ((d & 0xff00) + (((s & 0xff00) - (d & 0xff00)) * a >> 8)) & 0xff00;
  const Uint32 da = a + ((d >> 24) * (a ^ 0xff) >> 8);
  return rb | g | (da << 24);
}

enum class Form : int { Unknown, Mmx, Plain, None };

// Blends a sample of every alpha over varied pixels with SDL and with each form.
Form findForm(Uint32 format) {
  constexpr int kW = 256, kH = 16;
  std::vector<Uint32> src(kW * kH), dst(kW * kH);
  std::uint32_t seed = 0x2545f491u;
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
  };
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const Uint32 colour = y == 0 ? 0xffffffu : y == 1 ? 0 : next() & 0xffffffu;
      src[static_cast<std::size_t>(y * kW + x)] = (static_cast<Uint32>(x) << 24) | colour;
      dst[static_cast<std::size_t>(y * kW + x)] = y == 2 ? 0xffffffffu : next();
    }
  }
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
  std::vector<Uint32> blitted = dst;
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(blitted.data(), kW, kH, 32, kW * 4, format);
  const bool blit = from && to && SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND) == 0 &&
                    SDL_BlitSurface(from, nullptr, to, nullptr) == 0;
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  if (!blit) return Form::None;
  // A surface without alpha (a window's RGB888) keeps its fourth byte to no one.
  const Uint32 shown = format == SDL_PIXELFORMAT_RGB888 ? 0x00ffffffu : 0xffffffffu;
  auto matches = [&](Uint32 (*over)(Uint32, Uint32)) {
    for (std::size_t i = 0; i < src.size(); ++i) {
      if (((over(src[i], dst[i]) ^ blitted[i]) & shown) != 0) return false;
    }
    return true;
  };
  if (matches(overMmx)) return Form::Mmx;
  if (matches(overPlain)) return Form::Plain;
  return Form::None;
}

template <Uint32 (*Over)(Uint32, Uint32)>
void overAll(Uint32* target, const Uint32* source, int count) {
  for (int i = 0; i < count; ++i) {
    const Uint32 s = source[i];
    const Uint32 a = s >> 24;
    if (a == 255) target[i] = s;
    else if (a != 0) target[i] = Over(s, target[i]);
  }
}

}  // namespace

bool overLikeSdl(Uint32* target, const Uint32* source, int count, Uint32 format) {
  static std::array<std::atomic<Form>, 2> forms{Form::Unknown, Form::Unknown};
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
  std::atomic<Form>& known = forms[format == SDL_PIXELFORMAT_RGB888 ? 1 : 0];
  Form form = known.load(std::memory_order_relaxed);
  if (form == Form::Unknown) {
    form = findForm(format);
    known.store(form, std::memory_order_relaxed);
  }
  switch (form) {
    case Form::Mmx:
      overAll<overMmx>(target, source, count);
      return true;
    case Form::Plain:
      overAll<overPlain>(target, source, count);
      return true;
    default:
      return false;
  }
}

}  // namespace vt::sdl
