#include "platform/ui/font_set.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace vt::ui {
namespace {

// Sizes change during scale animations; keep the recent ones open, close the rest.
constexpr std::size_t kMaxOpenFonts = 32;

}  // namespace

FontSet::FontSet(std::filesystem::path regular, std::filesystem::path bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {
  for (bool b : {false, true}) {
    if (!font(32, b)) {
      throw std::runtime_error(fmt::format("ui: cannot open font {} ({}); install fonts-dejavu-core or set the path",
                                           (b ? bold_ : regular_).string(), TTF_GetError()));
    }
  }
}

FontSet::~FontSet() {
  for (auto& [key, open] : open_) TTF_CloseFont(open.font);
}

TTF_Font* FontSet::font(int pixelSize, bool bold) {
  pixelSize = std::max(1, pixelSize);
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = open_.find(key); it != open_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.font;
  }
  if (open_.size() >= kMaxOpenFonts) {
    auto oldest = std::min_element(open_.begin(), open_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
  }
  TTF_Font* opened = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixelSize);
  if (opened) open_.emplace(key, Open{opened, ++uses_});
  return opened;
}

int FontSet::lineSkip(int pixelSize, bool bold) {
  TTF_Font* f = font(pixelSize, bold);
  return f ? TTF_FontLineSkip(f) : pixelSize;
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
