/*
 * Positions active children inside the padded area of a container, as a line or a grid. Both paths
 * first measure or count the active children, then walk them again in the same order to place
 * them, so inactive ones take up no space. Placement overwrites each child's anchors, pivot and
 * offset; a line keeps the child's size, while a grid replaces it with the cell size.
 */
#include "platform/ui/layout_group.hpp"

#include <algorithm>
#include <cmath>

namespace vt::ui {
namespace {

// Goes negative when the content is too big: 140 used of 100 available gives -20 for Center, so it
// sticks out equally at both ends.
float alignedStart(LayoutAlign align, float available, float used) {
  switch (align) {
    case LayoutAlign::Start: return 0;
    case LayoutAlign::Center: return (available - used) / 2;
    case LayoutAlign::End: return available - used;
  }
  return 0;
}

// Children are placed by their top-left corner in the container's local space.
void placeTopLeft(Widget& child, glm::vec2 position, glm::vec2 size) {
  RectDef& r = child.rect();
  r.anchorMin = r.anchorMax = {0, 0};
  r.pivot = {0, 0};
  r.offset = position;
  r.size = size;
}

}  // namespace

LayoutGroup::LayoutGroup(LayoutDef def)
    : Widget(std::move(def.widget), WidgetKind::Layout),
      direction_(def.direction),
      spacing_(def.spacing),
      padding_(def.padding),
      cellSize_(def.cellSize),
      columns_(def.columns),
      align_(def.align) {}

void LayoutGroup::arrangeChildren() {
  if (direction_ == LayoutDirection::Grid) arrangeGrid();
  else arrangeLine(direction_ == LayoutDirection::Horizontal);
}

// `main` and `cross` index the vector's x and y, so one routine serves rows and columns. Alignment
// applies along the main axis; across it each child is centred.
void LayoutGroup::arrangeLine(bool horizontal) {
  const int main = horizontal ? 0 : 1;
  const int cross = 1 - main;
  const glm::vec2 inner = localSize() - glm::vec2(padding_.x + padding_.z, padding_.y + padding_.w);
  const glm::vec2 start{padding_.x, padding_.y};

  float used = 0;
  int count = 0;
  for (const auto& child : children()) {
    if (!child->activeSelf()) continue;
    used += child->rect().size[main];
    ++count;
  }
  if (count == 0) return;
  used += spacing_[main] * static_cast<float>(count - 1);

  float cursor = alignedStart(align_, inner[main], used);
  for (const auto& child : children()) {
    if (!child->activeSelf()) continue;
    const glm::vec2 size = child->rect().size;
    glm::vec2 position = start;
    position[main] += cursor;
    position[cross] += (inner[cross] - size[cross]) / 2;
    placeTopLeft(*child, position, size);
    cursor += size[main] + spacing_[main];
  }
}

void LayoutGroup::arrangeGrid() {
  const glm::vec2 inner = localSize() - glm::vec2(padding_.x + padding_.z, padding_.y + padding_.w);
  int columns = columns_;
  if (columns <= 0) {
    // A row of n cells has only n - 1 gaps, so one gap is added to the width before dividing: 640
    // wide with 200 cells and 20 gaps gives 660 / 220 = 3.
    columns = static_cast<int>(std::floor((inner.x + spacing_.x) / (cellSize_.x + spacing_.x)));
  }
  columns = std::max(1, columns);
  columnsUsed_ = columns;

  int count = 0;
  for (const auto& child : children()) count += child->activeSelf() ? 1 : 0;
  auto rowWidth = [&](int cells) {
    return static_cast<float>(cells) * cellSize_.x + static_cast<float>(cells - 1) * spacing_.x;
  };
  // Each row is aligned on its own, so a short last row sits under the middle of the full ones.
  int i = 0;
  for (const auto& child : children()) {
    if (!child->activeSelf()) continue;
    const int column = i % columns;
    const int row = i / columns;
    // With 5 children in 3 columns, row 1 holds min(3, 5 - 3) = 2 cells.
    const int cellsInRow = std::min(columns, count - row * columns);
    const float left = padding_.x + alignedStart(align_, inner.x, rowWidth(cellsInRow));
    placeTopLeft(*child,
                 {left + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                  padding_.y + static_cast<float>(row) * (cellSize_.y + spacing_.y)},
                 cellSize_);
    ++i;
  }
}

}  // namespace vt::ui
