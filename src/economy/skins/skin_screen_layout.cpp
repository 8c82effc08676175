// The skin screen: the window with its carousel view, arrows, name, price, piece bar and the
// controls of the skin in view; the carousel's objects in the scene, kept off the world's camera.
#include "economy/economy_layouts.hpp"
#include "economy/skins/chr_model_cell.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/scene/game_object.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {
namespace {

namespace S = R3::strings;
constexpr const char* kTable = "skins";

// A wide button with a caption from a text key, and an icon when the box names one.
ui::Button& actionButton(ui::Widget& parent, const UiSheet& sheet, const char* place, const std::string& name,
                         const text::TextKey& caption, std::function<void()> onClick) {
  ui::Button& button = AddButton(parent, sheet.box(kTable, place, "action"), name, std::move(onClick), false);
  // The caption leaves room on its left for an icon; a button without one centres it with its own box.
  const std::string own = std::string(place) + "_text";
  const UiBox text = sheet.table(kTable).has(own) ? sheet.box(kTable, own, "action_text") : sheet.box(kTable, "action_text");
  AddKeyLabel(button, text, name + "Text", std::string(caption.key()));
  return button;
}

ui::Button& iconButton(ui::Widget& parent, const UiSheet& sheet, const char* place, const std::string& name,
                       std::function<void()> onClick, bool active) {
  ui::Button& button = AddButton(parent, sheet.box(kTable, place), name, std::move(onClick), active);
  AddTextLabel(button, sheet.box(kTable, std::string(place) + "_icon"), name + "Icon");
  return button;
}

ObjectTemplate cellTemplate(float spacing) {
  return {"ChrModelCell", [spacing](GameObject& cell) {
            auto& chr = cell.addComponent<ChrModelCell>();
            GameObject** holders[] = {&chr.holder1, &chr.holder2, &chr.holder3};
            // The first model in the middle, the second on its left, the third on its right.
            const float places[] = {0.f, -spacing, spacing};
            for (int i = 0; i < 3; ++i) {
              GameObject& holder = cell.scene().createObject("holder" + std::to_string(i + 1), &cell);
              holder.setLocalPosition({places[i], 0.f, 0.f});
              // The models face +z; the view looks along it, so they turn to face it.
              holder.setLocalEulerAngles({0.f, 180.f, 0.f});
              *holders[i] = &holder;
            }
          }};
}

}  // namespace

void BuildSkinScreen(ui::Widget& root, const UiSheet& sheet, SkinManager& skins) {
  skins.SkinUI = BuildModalWindow(root, sheet, skins,
                                  ModalWindowDef{.className = "SkinManager",
                                                 .table = kTable,
                                                 .titleKey = std::string(S::TxtSkins.key()),
                                                 .gate = WindowGate::Untouched,
                                                 .onClose = [&skins] { skins.UIHide(); },
                                                 .cellPanel = false});
  ui::Image& panel = *skins.SkinUI.content();

  AddImage(panel, sheet.box(kTable, "stage"), "SkinStage");
  skins.SkinImg = panel.add<ui::ModelView>(ui::ModelViewDef{.widget = sheet.box(kTable, "view").widget("SkinImg")});
  iconButton(panel, sheet, "previous", "CarNumDown", [&skins] { skins.CarNumDown(); }, true);
  iconButton(panel, sheet, "next", "CarNumUp", [&skins] { skins.CarNumUp(); }, true);
  skins.skinName = AddTextLabel(panel, sheet.box(kTable, "name"), "skinName");

  ui::Group& price = AddGroup(panel, sheet.box(kTable, "price"), "priceUI", false);
  AddImage(price, sheet.box(kTable, "price_icon"), "PriceIcon");
  skins.priceUI = price.ref();
  skins.priceText = AddTextLabel(price, sheet.box(kTable, "price_text"), "priceText");

  iconButton(panel, sheet, "list_button", "ShowSkinList", [&skins] { skins.ShowSkinList(); }, true);

  auto& bar = AddSliderBar(panel, sheet, kTable, "Slider", false);
  skins.Slider = bar;
  skins.itemNum = AddTextLabel(bar, sheet.box(kTable, "slider_text"), "itemNum");
  skins.itemicon = AddImage(panel, sheet.box(kTable, "item_icon"), "itemicon", false);
  skins.addBtn = iconButton(panel, sheet, "add", "BuyItem", [&skins] { skins.BuyItem(); }, false);
  skins.rewardBtn = iconButton(panel, sheet, "reward", "ShowRewardVedio", [&skins] { skins.ShowRewardVedio(); }, false);
  skins.rewardText = AddTextLabel(*skins.rewardBtn.get(), sheet.box(kTable, "reward_text"), "ShowRewardVedioText");

  ui::Button& coinUnlock =
      actionButton(panel, sheet, "unlock_coin", "UnlockCoins", S::BtnUnlock, [&skins] { skins.UnlockCoins(); });
  AddImage(coinUnlock, sheet.box(kTable, "unlock_coin_icon"), "UnlockCoinsIcon");
  skins.unlockBtn_coin = coinUnlock;
  ui::Button& pieceUnlock =
      actionButton(panel, sheet, "unlock_puzzle", "UnlockPuzzle", S::BtnUnlock, [&skins] { skins.UnlockPuzzle(); });
  skins.btnitemicon = AddImage(pieceUnlock, sheet.box(kTable, "unlock_puzzle_icon"), "btnitemicon");
  skins.unlockBtn_puzzle = pieceUnlock;
  skins.upGradeBtn =
      actionButton(panel, sheet, "upgrade", "UpGradeButton", S::BtnUpgrade, [&skins] { skins.UpGradeButton(); });
  skins.useBtn = actionButton(panel, sheet, "use", "UseButton", S::BtnChose, [&skins] { skins.UseButton(); });
  ui::Label& max = AddKeyLabel(panel, sheet.box(kTable, "max"), "maxUI", std::string(S::TxtMaxLevel.key()));
  max.setActive(false);
  skins.maxUI = max.ref();
  // Last, so the list lies over every control it covers.
  BuildSkinList(panel, sheet, skins);

  // The carousel lives in the scene, on the layer the world's camera leaves out; the view above
  // draws the cell in view.
  Scene& scene = skins.gameObject().scene();
  skins.skinObj = &scene.createObject("SkinObj");
  skins.skinObj->setLayer(SkinManager::kDisplayLayer);
  skins.skinHolder = &scene.createObject("SkinHolder", skins.skinObj);
  skins.modelHolder = &scene.createObject("ModelHolder");
  // The kept copies are never shown.
  skins.modelHolder->setActive(false);
  skins.skinObj->setActive(false);
  skins.cellTemplate = cellTemplate(sheet.number(kTable, "model_spacing"));
  // The match world starts its managers before the screens are built.
  skins.SetModeList();
}

}  // namespace vt
