#pragma once
// The promotion tiles' corner of the HUD and the link window, from [ui.promo] and [ui.link].
namespace vt {

class LinkManager;
class RandomAppsManager;
class UiSheet;
namespace ui {
class Widget;
}

/// The tiles' holder (hidden) with a tile per game of `apps.textAsset`, and the link window.
void BuildPromotion(ui::Widget& root, const UiSheet& sheet, RandomAppsManager& apps, LinkManager& link);

}  // namespace vt
