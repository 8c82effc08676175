/*
 * Opens a regular and a bold face once each and changes their size on demand, so measuring text
 * means setting the face first and then asking SDL_ttf. Widths and line breaking go through font()
 * for every measurement, while lineSkip() touches the face only on a cache miss. A pointer from
 * font() therefore has whichever size was set last on that face.
 */
#include "platform/ui/font_set.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace vt::ui {
namespace {

// Sizes a label may ask for while a scale animation runs; the line skip cache stays this small.
constexpr std::size_t kMaxLineSkips = 512;

}  // namespace

FontSet::FontSet(const std::filesystem::path& regular, const std::filesystem::path& bold) {
  for (auto [face, path] : {std::pair{&regular_, &regular}, std::pair{&bold_, &bold}}) {
    face->font = TTF_OpenFont(path->c_str(), 32);
    face->size = 32;
    if (!face->font) {
      const std::string why = TTF_GetError();
      // A destructor doesn't run when its constructor throws, so a regular face opened before the
      // bold one failed is closed here, after the error text was copied.
      if (regular_.font) TTF_CloseFont(regular_.font);
      throw std::runtime_error(
          fmt::format("ui: cannot open font {} ({}); install fonts-dejavu-core or set the path", path->string(), why));
    }
  }
}

FontSet::~FontSet() {
  TTF_CloseFont(regular_.font);
  TTF_CloseFont(bold_.font);
}

TTF_Font* FontSet::font(int pixelSize, bool bold) {
  pixelSize = std::max(1, pixelSize);
  Face& face = bold ? bold_ : regular_;
  if (face.size != pixelSize) {
    if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
    // Recorded only after success, so a size that failed is tried again when next asked for.
    face.size = pixelSize;
  }
  return face.font;
}

int FontSet::lineSkip(int pixelSize, bool bold) {
  const auto key = std::make_pair(std::max(1, pixelSize), bold);
  if (auto known = lineSkips_.find(key); known != lineSkips_.end()) return known->second;
  TTF_Font* f = font(pixelSize, bold);
  const int skip = f ? TTF_FontLineSkip(f) : pixelSize;
  if (lineSkips_.size() >= kMaxLineSkips) lineSkips_.clear();
  // The fallback value isn't cached, so a later call can still get the font's real skip.
  if (f) lineSkips_.emplace(key, skip);
  return skip;
}

int FontSet::lineWidth(std::string_view line, int pixelSize, bool bold) {
  TTF_Font* f = font(pixelSize, bold);
  if (!f || line.empty()) return 0;
  int w = 0, h = 0;
  const std::string text(line);
  TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return w;
}

std::vector<std::string> FontSet::breakLines(std::string_view text, int pixelSize, bool bold, int maxWidth) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (maxWidth <= 0) {
      lines.emplace_back(paragraph);
    } else {
      // Greedy: add words while the line still fits; a single long word gets a line of its own.
      std::string line;
      std::size_t pos = 0;
      // The `<=` lets an empty paragraph run once, so a blank line stays as an empty entry. If
      // only "aa bb" fits, "aa bb cc" becomes "aa bb" and "cc".
      while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string_view::npos) space = paragraph.size();
        const std::string_view word = paragraph.substr(pos, space - pos);
        const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && lineWidth(candidate, pixelSize, bold) > maxWidth) {
          lines.push_back(line);
          line = std::string(word);
        } else {
          line = candidate;
        }
        pos = space + 1;
      }
      lines.push_back(line);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace vt::ui
