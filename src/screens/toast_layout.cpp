// The toast box: a dark pill near the top that fits its width to the message.
#include "screens/screen_layouts.hpp"
#include "window_kit/widget_kit.hpp"
#include "services/tips/tips_manager.hpp"

namespace vt {

void BuildToast(ui::Widget& root, const UiSheet& sheet, TipsManager& tips) {
  ui::Group& box = AddGroup(root, sheet.box("toast", "box"), "TipsUI", false);
  ui::Image& background = AddImage(box, sheet.box("toast", "background"), "TipsBG");
  ui::Label& text = AddTextLabel(box, sheet.box("toast", "text"), "TipsText");
  tips.TipsUI = box.ref();
  tips.backgroundTransform = background.ref();
  tips.messageTransform = text.ref();
  tips.slideInSeconds = sheet.number("toast", "slide_in_seconds");
  tips.slideOutSeconds = sheet.number("toast", "slide_out_seconds");
  tips.slideDistance = sheet.number("toast", "slide_distance");
}

}  // namespace vt
