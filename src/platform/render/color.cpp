/*
 * Turns hex text into float colours and float colours into bytes, one channel at a time.
 */
#include "platform/render/color.hpp"

#include <algorithm>
#include <cmath>

namespace vt::render {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping first keeps the result within a byte; 0.5 scales to 127.5 and rounds to 128.
Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

std::optional<glm::vec4> parseHexColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  // Starting from 1 leaves alpha opaque when the text has only six digits.
  glm::vec4 color(1.f);
  for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    const int hi = hexDigit(text[i]);
    const int lo = hexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // The digits "80" give 8 * 16 + 0 = 128, about 0.502.
    color[static_cast<glm::length_t>(channel)] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return color;
}

SDL_Color toSdlColor(glm::vec4 color) { return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)}; }

}  // namespace vt::render
