#pragma once
// Containers that arrange their active children in a row, a column or a grid.
#include <glm/vec4.hpp>

#include "platform/ui/widget.hpp"

namespace vt::ui {

enum class LayoutDirection { Horizontal, Vertical, Grid };

/// Where the block of children sits along each axis of the container.
enum class LayoutAlign { Start, Center, End };

struct LayoutDef {
  /// Name and placement.
  WidgetDef widget{};
  /// Row, column or grid.
  LayoutDirection direction = LayoutDirection::Vertical;
  /// Gap between neighbours (grid: between columns and between rows).
  glm::vec2 spacing{20, 20};
  /// Inner margin: left, top, right, bottom.
  glm::vec4 padding{0, 0, 0, 0};
  /// Grid only: every child gets this size.
  glm::vec2 cellSize{200, 200};
  /// Grid only: columns per row; 0 fits as many as the width allows.
  int columns = 0;
  /// Placement of the block along the main axis (and the grid's rows).
  LayoutAlign align = LayoutAlign::Center;
};

class LayoutGroup : public Widget {
 public:
  explicit LayoutGroup(LayoutDef def);

  LayoutDirection direction() const { return direction_; }
  /// Columns the grid used in the last layout pass.
  int columnsUsed() const { return columnsUsed_; }

 protected:
  void arrangeChildren() override;

 private:
  void arrangeLine(bool horizontal);
  void arrangeGrid();

  LayoutDirection direction_;
  glm::vec2 spacing_;
  glm::vec4 padding_;
  glm::vec2 cellSize_;
  int columns_;
  LayoutAlign align_;
  int columnsUsed_ = 0;
};

}  // namespace vt::ui
