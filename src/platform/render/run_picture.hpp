#pragma once
// A still picture kept as runs of one colour along each row, a row the same as the one above it
// kept once. The pitch is mostly that (stripes across the view, a few lines down it): 120 KB
// where its texture is 2 MB, and written straight into a surface with no picture read.
#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vt::render {

class RunPicture {
 public:
  /// The top left `size` pixels of the renderer's current target as ARGB8888; nothing when they
  /// would take more than `maxBytes` so, or cannot be read.
  static std::optional<RunPicture> read(SDL_Renderer* renderer, glm::ivec2 size, std::size_t maxBytes);

  /// Size in pixels.
  glm::ivec2 size() const { return size_; }
  /// Bytes the runs and rows take.
  std::size_t bytes() const;

  /// Writes `area` (x, y in the target's pixels) of the picture moved by `shift`, the edge it
  /// uncovers repeating its outermost rows and columns: target (x, y) shows picture
  /// (clamp(x - shift.x), clamp(y - shift.y)). `first` is target (area.x, area.y), ARGB8888,
  /// its rows `pitch` bytes apart.
  void write(std::uint32_t* first, int pitch, const SDL_Rect& area, glm::ivec2 shift) const;

 private:
  // A row's runs: [first, first + count) of the run arrays.
  struct Row {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  // Turns `pixels` (one row) into runs, or takes the row above's when they are the same.
  void addRow(const std::uint32_t* pixels);
  void writeRow(const Row& row, std::uint32_t* out, int from, int to, int shiftX) const;

  glm::ivec2 size_{0};
  std::vector<Row> rows_;
  /// Each run's colour, and the column just past it.
  std::vector<std::uint32_t> colours_;
  std::vector<std::uint16_t> ends_;
};

}  // namespace vt::render
