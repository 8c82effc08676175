#pragma once
// The UI's two font faces (regular and bold) opened at whatever pixel sizes are asked for.
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vt::ui {

class FontSet {
 public:
  /// Opens both faces once to check them; throws std::runtime_error naming a font that fails.
  FontSet(std::filesystem::path regular, std::filesystem::path bold);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  /// The face at `pixelSize` (at least 1), opened on first use.
  TTF_Font* font(int pixelSize, bool bold);
  /// Distance between baselines of two lines.
  int lineSkip(int pixelSize, bool bold);
  /// Width of one line of text.
  int lineWidth(std::string_view line, int pixelSize, bool bold);
  /// Splits text at its line breaks and, when `maxWidth` > 0, between words to fit that width.
  std::vector<std::string> breakLines(std::string_view text, int pixelSize, bool bold, int maxWidth);

 private:
  std::filesystem::path regular_;
  std::filesystem::path bold_;
  struct Open {
    TTF_Font* font;
    std::uint64_t lastUse;
  };
  std::map<std::pair<int, bool>, Open> open_;
  std::uint64_t uses_ = 0;
};

}  // namespace vt::ui
