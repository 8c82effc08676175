// The skin list's widgets: a panel over the carousel with one cell per skin in catalogue order,
// laid out in rows from the scene's cell size, gap and column count.
#include "economy/economy_layouts.hpp"
#include "economy/skins/skin_manager.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"

#include <algorithm>

namespace vt {
namespace {

constexpr const char* kTable = "skins";

}  // namespace

void BuildSkinList(ui::Widget& panel, const UiSheet& sheet, SkinManager& skins) {
  ui::Image& list = AddImage(panel, sheet.box(kTable, "list"), "SkinList", false);
  // Taps on the list's gaps stay on it, off the controls it covers.
  list.setRaycastTarget(true);
  skins.skinList = list.ref();
  ui::Button& close = AddButton(list, sheet.box(kTable, "list_close"), "HideSkinList", [&skins] { skins.HideSkinList(); });
  AddTextLabel(close, sheet.box(kTable, "list_close_icon"), "HideSkinListIcon");

  const UiBox cellBox = sheet.box(kTable, "list_cell");
  const int columns = std::max(1, static_cast<int>(sheet.number(kTable, "list_columns")));
  const float gapX = sheet.number(kTable, "list_gap_x");
  const float gapY = sheet.number(kTable, "list_gap_y");
  const float top = sheet.number(kTable, "list_top");
  skins.listIconsPerFrame = std::max(1, static_cast<int>(sheet.number(kTable, "list_icons_per_frame")));
  const glm::vec2 size = cellBox.rect.size;
  const auto& catalogue = SkinCatalogue();
  skins.skinListCells.clear();
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    UiBox place = cellBox;
    place.rect = ui::RectDef::at(ui::Anchor::Top,
                                 {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2.f) * (size.x + gapX),
                                  top + static_cast<float>(row) * (size.y + gapY)},
                                 size);
    // The cell is named after its skin, so a script presses `Ocean.JumpTo`.
    ui::Group& cell = AddGroup(list, place, catalogue[i].skinID);
    UiBox face = cellBox;
    face.rect = ui::RectDef::stretch();
    const auto index = static_cast<std::int32_t>(i);
    AddButton(cell, face, "JumpTo", [&skins, index] { skins.JumpTo(index); });
    SkinManager::SkinListCell out;
    out.mark = AddImage(cell, sheet.box(kTable, "list_cell_mark"), "SkinListMark", false).ref();
    out.icon = AddImage(cell, sheet.box(kTable, "list_cell_icon"), "SkinListIcon");
    out.priceIcon = AddImage(cell, sheet.box(kTable, "list_cell_price_icon"), "SkinListPriceIcon", false).ref();
    out.caption = AddTextLabel(cell, sheet.box(kTable, "list_cell_caption"), "SkinListCaption");
    skins.skinListCells.push_back(out);
  }
}

}  // namespace vt
