/*
 * Fills the box table from text or checks one set directly, using the skin catalogue's size either
 * way.
 */
#include "economy/box/box_data.hpp"

#include "economy/box/box_table_text.hpp"
#include "economy/skins/skin_manager.hpp"

namespace vt {

void BoxData::start() { PrepareTable(); }

void BoxData::PrepareTable() {
  if (prepared_) return;
  // Marked first, so a later start does not repeat the work.
  prepared_ = true;
  if (DoReset && BoxDataText) {
    init();
    return;
  }
  if (auto broken = CheckBoxTable(EditBoxDatas, SkinCatalogue().size())) {
    throw BoxTableError("the box table of BoxData", broken->row + 1, broken->problem);
  }
}

void BoxData::init() {
  EditBoxDatas.clear();
  if (BoxDataText) EditBoxDatas = ReadBoxTable(*BoxDataText, SkinCatalogue().size());
}

}  // namespace vt
