#pragma once
// Adding widgets of the screens from sheet boxes, in one line each.
#include <functional>
#include <string>

#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/progress_bar.hpp"
#include "window_kit/ui_sheet.hpp"

namespace vt {

/// A plain container placed by `box`.
ui::Group& AddGroup(ui::Widget& parent, const UiBox& box, std::string name, bool active = true);
/// An image with the look of `box`; decorations let taps through.
ui::Image& AddImage(ui::Widget& parent, const UiBox& box, std::string name, bool active = true);
/// A button with the look of `box`, calling `onClick`.
ui::Button& AddButton(ui::Widget& parent, const UiBox& box, std::string name, std::function<void()> onClick,
                      bool active = true);
/// A label showing text key `key` in the current language, refreshed on every change of language.
ui::Label& AddKeyLabel(ui::Widget& parent, const UiBox& box, std::string name, std::string key);
/// A label whose text the code sets (or the box's own text, such as an icon).
ui::Label& AddTextLabel(ui::Widget& parent, const UiBox& box, std::string name, std::string text = "");

/// A progress bar from table `table` of the sheet: its box `slider`, fill colours `slider_fill`
/// and `slider_fill_bottom`, and `slider_inset`.
ui::ProgressBar& AddSliderBar(ui::Widget& parent, const UiSheet& sheet, std::string_view table, std::string name,
                              bool active = true);

}  // namespace vt
