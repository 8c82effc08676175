// The box window: a panel with a gift box on its front and a grid of nine cards on its roll
// side. The reveal card pops in over the middle of the grid with stars flying out behind it,
// then shrinks away as its small copy settles into the grid.
#include "economy/box/box_layout.hpp"

#include "economy/box/box_data.hpp"
#include "economy/box/box_manager.hpp"
#include "platform/engine/config_reader.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/layout_group.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {
namespace {

namespace S = R3::strings;
constexpr const char* kTable = "box";

// The caption's box is found by adding "_text" to the button's key: "roll" reads "roll" for the
// button and "roll_text" for its label.
ui::Button& captionedButton(ui::Widget& parent, const UiSheet& sheet, const char* key, const std::string& name,
                            const text::TextKey& caption, std::function<void()> onClick) {
  ui::Button& button = AddButton(parent, sheet.box(kTable, key), name, std::move(onClick));
  AddKeyLabel(button, sheet.box(kTable, std::string(key) + "_text"), name + "Text", std::string(caption.key()));
  return button;
}

// Returns the number's label without a text; BoxManager writes the roll price into it when it
// starts.
ui::Label& price(ui::Widget& parent, const UiSheet& sheet, const char* coin, const char* text, const std::string& name) {
  AddImage(parent, sheet.box(kTable, coin, "coin"), name + "Coin");
  return AddTextLabel(parent, sheet.box(kTable, text), name);
}

void buildFront(ui::Widget& panel, const UiSheet& sheet, BoxManager& box) {
  ui::Group& front = AddGroup(panel, sheet.box(kTable, "side"), "MainUI");
  box.MainUI = front.ref();
  ui::Group& chest = AddGroup(front, sheet.box(kTable, "chest"), "Chest");
  // Each part's name serves both as its key in the sheet and as its widget name.
  for (const char* part : {"chest_glow", "chest_body", "chest_ribbon", "chest_lid"}) {
    AddImage(chest, sheet.box(kTable, part), part);
  }
  AddTextLabel(chest, sheet.box(kTable, "chest_mark"), "ChestMark");
  ui::LabelDef detail = sheet.box(kTable, "detail").keyLabel("TxtBoxDetail", std::string(S::TxtBoxDetail.key()));
  detail.wrap = true;
  front.add<ui::Label>(std::move(detail));
  ui::Image& row = AddImage(front, sheet.box(kTable, "price"), "Price");
  box.costTextMain = price(row, sheet, "price_coin", "price_text", "costTextMain");
  // The handler holds a reference to `box`, so the manager must outlive the window's buttons. The
  // roll side has a second button with the same handler.
  captionedButton(front, sheet, "roll", "RollCardButton", S::BtnOpen, [&box] { box.RollCardButton(); });
}

// Needs box.cardTiming to be filled already, because the star burst's clip is built here and takes
// its times from it.
void buildRoll(ui::Widget& panel, const UiSheet& sheet, BoxManager& box) {
  ui::Group& roll = AddGroup(panel, sheet.box(kTable, "side"), "RollUI", false);
  box.RollUI = roll.ref();

  const UiBox pool = sheet.box(kTable, "pool");
  // The cell size comes from the collected card's face, so a change of that face in the sheet
  // resizes the grid with it.
  ui::LayoutDef grid{.widget = pool.widget("poolHolder"),
                     .direction = ui::LayoutDirection::Grid,
                     .spacing = sheet.table(kTable).getVec2("pool_spacing"),
                     .cellSize = sheet.box(kTable, "card_face").rect.size,
                     .columns = sheet.table(kTable).getInt("pool_columns", 1),
                     .align = ui::LayoutAlign::Start};
  box.poolHolder = roll.add<ui::LayoutGroup>(std::move(grid)).ref();

  // The stars and the reveal holder use the same "reveal" box, which keeps the burst centred on
  // the card. The stars are added first, as they belong behind it.
  ui::Group& stars = AddGroup(roll, sheet.box(kTable, "reveal"), "StarsPS");
  MakeStarBurst(box.StarsPS, stars, sheet.box(kTable, "star"), sheet.table(kTable).getInt("star_count", 1, 64),
                box.cardTiming);
  box.aniHolder = AddGroup(roll, sheet.box(kTable, "reveal"), "aniHolder", false).ref();

  ui::Group& buttons = AddGroup(roll, sheet.box(kTable, "roll_buttons"), "RollBtnUI");
  box.RollBtnUI = buttons.ref();
  captionedButton(buttons, sheet, "back", "RollUIHide", S::BtnOk, [&box] { box.RollUIHide(); });
  ui::Button& again = captionedButton(buttons, sheet, "again", "RollCardButton", S::BtnOpen,
                                      [&box] { box.RollCardButton(); });
  // This price sits inside the button itself, unlike the front's, which has a row of its own.
  box.costTextRoll = price(again, sheet, "again_coin", "again_price", "costTextRoll");
}

// The stem selects one template's keys: "card" reads "card_face", "card_piece_face",
// "card_picture" and "card_caption". The piece face also names the coins face's key, from which it
// takes its rect.
CardLook cardLook(const UiSheet& sheet, const std::string& stem) {
  return CardLook{.coinsFace = sheet.box(kTable, stem + "_face"),
                  .pieceFace = sheet.box(kTable, stem + "_piece_face", stem + "_face"),
                  .picture = sheet.box(kTable, stem + "_picture"),
                  .caption = sheet.box(kTable, stem + "_caption")};
}

CardTiming cardTiming(const UiSheet& sheet) {
  const ConfigReader t = sheet.table(kTable);
  CardTiming timing{.revealSeconds = t.getPositive("reveal_seconds"),
                    .popSeconds = t.getPositive("reveal_pop_seconds"),
                    .leaveAtSeconds = t.getPositive("reveal_leave_at"),
                    .idleSeconds = t.getPositive("idle_seconds"),
                    .starSeconds = t.getPositive("star_seconds"),
                    .starReach = t.getPositive("star_reach")};
  // These two checks keep pop < leave < reveal, so the key times of the show clip rise strictly.
  // For example 0.25, 0.55 and 0.8 pass, while a pop of 0.55 with the same leave time is refused.
  if (timing.popSeconds >= timing.leaveAtSeconds) t.fail("reveal_pop_seconds", "a time before reveal_leave_at");
  if (timing.leaveAtSeconds >= timing.revealSeconds) t.fail("reveal_leave_at", "a time before reveal_seconds");
  return timing;
}

}  // namespace

// The order matters: the window comes first because its content is the parent of both sides, and
// the looks and timing are stored before buildRoll uses them. The card looks stay in `box`, since
// cards are made during a roll and not here.
void BuildBoxWindow(ui::Widget& root, const UiSheet& sheet, BoxManager& box) {
  box.window = BuildModalWindow(root, sheet, box,
                                ModalWindowDef{.className = "BoxManager",
                                               .table = kTable,
                                               .titleKey = std::string(S::TitleBOX.key()),
                                               .gate = WindowGate::ClosedWhileOpenUnlessMainScreen,
                                               .onClose = [&box] { box.UIHide(); },
                                               .cellPanel = false});
  box.revealCard = cardLook(sheet, "reveal");
  box.collectedCard = cardLook(sheet, "card");
  box.cardTiming = cardTiming(sheet);
  ui::Image& panel = *box.window.content();
  buildFront(panel, sheet, box);
  buildRoll(panel, sheet, box);
}

TableText ReadBoxTable(const ConfigReader& config, const std::filesystem::path& assetDir) {
  const std::filesystem::path file = assetDir / config.getString("table");
  std::optional<TableText> text = LoadTableText(file, "box: the box table");
  if (!text) throw ConfigError(config.fileName() + ": [box] table: cannot read " + file.string());
  return std::move(*text);
}

BoxManagerDef ReadBoxManagerDef(const ConfigReader& config) {
  return {.rollCost = config.getInt("rollCost", 1, 10'000'000), .cardRollNum = config.getInt("cardRollNum", 1, 100)};
}

}  // namespace vt
