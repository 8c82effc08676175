// The rate prompt: five stars, the plea, the rate button and, when the prompt opened by itself,
// the never-again button under it.
#include "platform/base/build_target.hpp"
#include "platform/engine/config_reader.hpp"
#include "platform/services/address_opener.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/rate/rate_us_manger.hpp"
#include "services/settings/settings_layouts.hpp"
#include "services/text/r3_strings.hpp"

#include <fmt/format.h>

#include <utility>

namespace vt {

void BuildRateWindow(ui::Widget& root, const UiSheet& sheet, RateUsManger& rate) {
  namespace S = R3::strings;
  constexpr const char* kTable = "rate";
  const ConfigReader table = sheet.table(kTable);
  // Both are checked on every build, so a bad one is caught before the build that would use it.
  const std::string storeLink = RateUsManger::StoreLink(table.getString("store_page"));
  const std::string gamePage = table.getString("desktop_page");
  for (const auto& [key, address] : {std::pair{"store_page", storeLink}, std::pair{"desktop_page", gamePage}}) {
    if (!services::IsWebAddress(address)) {
      throw ConfigError(fmt::format("{}: ui.{}.{}: \"{}\" is not an http or https address", table.fileName(), kTable,
                                    key, table.getString(key)));
    }
  }
  rate.Link = kOnPhone ? storeLink : gamePage;
  rate.RateUI = BuildModalWindow(root, sheet, rate,
                                 ModalWindowDef{.className = "RateUsManger",
                                                .table = kTable,
                                                .titleKey = std::string(S::TxtRateTitle.key()),
                                                .gate = WindowGate::ClosedWhileOpenUnlessMainScreen,
                                                .onClose = [&rate] { rate.RateUIHide(); },
                                                .cellPanel = false});
  ui::Image& panel = *rate.RateUI.content();
  AddTextLabel(panel, sheet.box(kTable, "stars"), "RateStars");
  AddKeyLabel(panel, sheet.box(kTable, "message"), "RateMessage", std::string(S::RateUsTxt.key()));
  AddKeyLabel(panel, sheet.box(kTable, "detail"), "RateDetail", std::string(S::TxtRateDetail.key()));
  ui::Button& rateNow = AddButton(panel, sheet.box(kTable, "rate"), "OpenUrl", [&rate] { rate.OpenUrl(); });
  AddKeyLabel(rateNow, sheet.box(kTable, "rate_text"), "OpenUrlText", std::string(S::BtnNow.key()));
  ui::Button& never = AddButton(panel, sheet.box(kTable, "never"), "NeverShow", [&rate] { rate.NeverShow(); }, false);
  AddKeyLabel(never, sheet.box(kTable, "never_text"), "NeverShowText", std::string(S::BtnNever.key()));
  rate.NeverBtn = never.ref();
}

}  // namespace vt
