#pragma once
// The UI's two font faces (regular and bold) at whatever pixel sizes are asked for. Each face is
// opened once and set to the size asked for: a face opened per size holds its own copy of the
// font's tables and shaping data (about 100 KB each), and the text is drawn the same either way.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vt::ui {

class FontSet {
 public:
  /// Opens both faces; throws std::runtime_error naming a font that fails.
  FontSet(const std::filesystem::path& regular, const std::filesystem::path& bold);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  /// The face set to `pixelSize` (at least 1); good until the next call for another size.
  TTF_Font* font(int pixelSize, bool bold);
  /// Distance between baselines of two lines.
  int lineSkip(int pixelSize, bool bold);
  /// Width of one line of text.
  int lineWidth(std::string_view line, int pixelSize, bool bold);
  /// Splits text at its line breaks and, when `maxWidth` > 0, between words to fit that width.
  std::vector<std::string> breakLines(std::string_view text, int pixelSize, bool bold, int maxWidth);

 private:
  struct Face {
    TTF_Font* font = nullptr;
    /// The pixel size it is set to.
    int size = 0;
  };
  Face regular_;
  Face bold_;
  /// Line skips already asked for, by size and face: every label asks on every frame, and a face
  /// set to another size would be set back for it.
  std::map<std::pair<int, bool>, int> lineSkips_;
};

}  // namespace vt::ui
