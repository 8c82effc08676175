// The coin panel, a pill at the top of the screen with the coin and the balance, and the
// not-enough-coins notice.
#include "economy/coins/coins_manager.hpp"
#include "economy/coins/coins_notice.hpp"
#include "economy/economy_layouts.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/text/r3_strings.hpp"

namespace vt {

// Binds the panel and its counter to the manager, which from then on shows, hides and rewrites
// them through these references. The counter's text is first filled by GetCoinsNum.
void BuildCoinPanel(ui::Widget& root, const UiSheet& sheet, CoinsManager& coins) {
  constexpr const char* kTable = "coins";
  ui::Image& panel = AddImage(root, sheet.box(kTable, "panel"), "CoinsUI", false);
  // The panel and its icon are only for display, so they must not catch touches meant for what
  // lies beneath.
  panel.setRaycastTarget(false);
  AddImage(panel, sheet.box(kTable, "icon"), "CoinIcon").setRaycastTarget(false);
  coins.coinsUI = panel.ref();
  coins.coinNumTxt = AddTextLabel(panel, sheet.box(kTable, "text"), "CoinNumTxt");
}

void BuildCoinsNotice(ui::Widget& root, const UiSheet& sheet, CoinsNotice& notice) {
  namespace S = R3::strings;
  constexpr const char* kTable = "coins_notice";
  notice.UI = BuildModalWindow(root, sheet, notice,
                               ModalWindowDef{.className = "CoinsNotice",
                                              .table = kTable,
                                              .titleKey = std::string(S::TxtNotice.key()),
                                              .gate = WindowGate::Untouched,
                                              .onClose = [&notice] { notice.UIHide(); },
                                              .cellPanel = false});
  ui::Image& panel = *notice.UI.content();
  AddImage(panel, sheet.box(kTable, "icon"), "CoinsNoticeIcon");
  AddKeyLabel(panel, sheet.box(kTable, "message"), "CoinsNoticeText", std::string(S::TxtNeedMoreGold.key()));
  ui::Button& watch = AddButton(panel, sheet.box(kTable, "watch"), "PlayRewardAds", [&notice] { notice.PlayRewardAds(); }, false);
  notice.watchBtn = watch.ref();
  notice.watchText = AddTextLabel(watch, sheet.box(kTable, "watch_text"), "PlayRewardAdsText");
}

}  // namespace vt
