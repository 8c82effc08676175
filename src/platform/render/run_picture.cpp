#include "platform/render/run_picture.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace vt::render {
namespace {

// Built twice on x86-64, for AVX2 (eight pixels a store) and for any, picked at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__EMSCRIPTEN__)
#define VT_WIDE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VT_WIDE_CLONES
#endif

// Runs [run, last] of a row into target columns [from, to), `out` being column `from`. A run that
// ends eight pixels or more before `to` is stored eight pixels at a time, past its end: the runs
// after it cover what it wrote too far. Pitch rows are some thirty runs, most a few pixels.
VT_WIDE_CLONES void fillRuns(const std::uint16_t* ends, const std::uint32_t* colours, std::uint32_t run,
                             std::uint32_t last, std::uint32_t* out, int from, int to, int shiftX) {
  using Eight = std::uint32_t __attribute__((vector_size(32)));
  const int offset = shiftX - from;  // picture column c lands on out[c + offset]
  const int end = to - from;
  int i = 0;
  for (; run < last; ++run) {
    const int stop = ends[run] + offset;
    if (stop > end - 8) break;
    const Eight eight = Eight{} + colours[run];
    std::memcpy(out + i, &eight, sizeof eight);
    for (i += 8; i < stop; i += 8) std::memcpy(out + i, &eight, sizeof eight);
    i = stop;
  }
  for (; i < end; ++run) {
    const int stop = run == last ? end : std::min(end, ends[run] + offset);
    std::fill(out + i, out + stop, colours[run]);
    i = stop;
  }
}

}  // namespace

std::optional<RunPicture> RunPicture::read(SDL_Renderer* renderer, glm::ivec2 size, std::size_t maxBytes) {
  if (size.x <= 0 || size.y <= 0 || size.x > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
  RunPicture picture;
  picture.size_ = size;
  picture.rows_.reserve(static_cast<std::size_t>(size.y));
  std::vector<std::uint32_t> line(static_cast<std::size_t>(size.x));
  for (int y = 0; y < size.y; ++y) {
    const SDL_Rect rect{0, y, size.x, 1};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, line.data(), size.x * 4) != 0) return std::nullopt;
    picture.addRow(line.data());
    if (picture.bytes() > maxBytes) return std::nullopt;
  }
  picture.colours_.shrink_to_fit();
  picture.ends_.shrink_to_fit();
  return picture;
}

std::size_t RunPicture::bytes() const {
  return rows_.size() * sizeof(Row) + colours_.size() * sizeof(std::uint32_t) + ends_.size() * sizeof(std::uint16_t);
}

void RunPicture::addRow(const std::uint32_t* pixels) {
  const auto first = static_cast<std::uint32_t>(colours_.size());
  for (int x = 0; x < size_.x;) {
    const std::uint32_t colour = pixels[x];
    int end = x + 1;
    while (end < size_.x && pixels[end] == colour) ++end;
    colours_.push_back(colour);
    ends_.push_back(static_cast<std::uint16_t>(end));
    x = end;
  }
  Row row{first, static_cast<std::uint32_t>(colours_.size()) - first};
  if (!rows_.empty()) {
    const Row& above = rows_.back();
    if (above.count == row.count && std::equal(colours_.begin() + first, colours_.end(), colours_.begin() + above.first) &&
        std::equal(ends_.begin() + first, ends_.end(), ends_.begin() + above.first)) {
      colours_.resize(first);
      ends_.resize(first);
      row = above;
    }
  }
  rows_.push_back(row);
}

void RunPicture::write(std::uint32_t* first, int pitch, const SDL_Rect& area, glm::ivec2 shift) const {
  // Clamped as far as a move can matter, so the sums below stay in range.
  shift = glm::clamp(shift, -size_, size_);
  const Row* above = nullptr;
  for (int y = 0; y < area.h; ++y) {
    const Row& row = rows_[static_cast<std::size_t>(std::clamp(area.y + y - shift.y, 0, size_.y - 1))];
    auto* out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(first) + static_cast<std::ptrdiff_t>(y) * pitch);
    // A row the same as the one just written is copied from it: fewer instructions than its runs.
    if (above && above->first == row.first) {
      std::memcpy(out, reinterpret_cast<std::uint8_t*>(out) - pitch, static_cast<std::size_t>(area.w) * 4);
    } else {
      writeRow(row, out, area.x, area.x + area.w, shift.x);
    }
    above = &row;
  }
}

// Target columns [from, to) of one row: run i lands on [start + shiftX, end + shiftX), the first
// run reaching out to the left edge and the last to the right.
void RunPicture::writeRow(const Row& row, std::uint32_t* out, int from, int to, int shiftX) const {
  const std::uint16_t* ends = ends_.data() + row.first;
  // The run that holds the picture column shown at `from`.
  const int column = std::clamp(from - shiftX, 0, size_.x - 1);
  const auto run = static_cast<std::uint32_t>(std::upper_bound(ends, ends + row.count, column) - ends);
  fillRuns(ends, colours_.data() + row.first, run, row.count - 1, out, from, to, shiftX);
}

}  // namespace vt::render
