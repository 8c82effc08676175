#pragma once
// The box table of the game: filled from its text table (or set directly by the scene) and
// checked before the first frame, unchanged afterwards.
#include "core/registered.hpp"
#include "economy/box/edit_box_data.hpp"
#include "core/table_rows.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace vt {

class BoxData : public Registered<BoxData> {
 public:
  /// The one box table, registered when it is created and cleared when it goes.
  static inline BoxData* Instance = nullptr;

  /// The table as text; may be absent.
  std::optional<TableText> BoxDataText;
  /// Rebuild the table from BoxDataText when the object starts.
  bool DoReset = false;
  /// The card kinds, by table position.
  std::vector<EditBoxData> EditBoxDatas;

  BoxData() : Registered(Instance, this) {}
  /// A table rebuilt from `text` when it starts, as the launch makes it.
  explicit BoxData(TableText text) : Registered(Instance, this), BoxDataText(std::move(text)), DoReset(true) {}
  void start() override;

  /// Empties the table and reads it from BoxDataText, checked against the skin catalogue;
  /// throws BoxTableError for a bad table.
  void init();
  /// Runs the start-time rebuild (or checks a table the scene set) if it has not run yet, so a
  /// bad table stops the launch instead of a later roll; throws BoxTableError.
  void PrepareTable();

 private:
  bool prepared_ = false;
};

}  // namespace vt
