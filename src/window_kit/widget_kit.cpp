#include "window_kit/widget_kit.hpp"

namespace vt {

ui::Group& AddGroup(ui::Widget& parent, const UiBox& box, std::string name, bool active) {
  return parent.add<ui::Group>(box.widget(std::move(name), active));
}

ui::Image& AddImage(ui::Widget& parent, const UiBox& box, std::string name, bool active) {
  ui::ImageDef def = box.image(std::move(name), active);
  def.raycastTarget = false;
  return parent.add<ui::Image>(std::move(def));
}

ui::Button& AddButton(ui::Widget& parent, const UiBox& box, std::string name, std::function<void()> onClick,
                      bool active) {
  ui::ButtonDef def = box.button(std::move(name), active);
  def.onClick = std::move(onClick);
  return parent.add<ui::Button>(std::move(def));
}

ui::Label& AddKeyLabel(ui::Widget& parent, const UiBox& box, std::string name, std::string key) {
  return parent.add<ui::Label>(box.keyLabel(std::move(name), std::move(key)));
}

ui::Label& AddTextLabel(ui::Widget& parent, const UiBox& box, std::string name, std::string text) {
  return parent.add<ui::Label>(box.textLabel(std::move(name), std::move(text)));
}

ui::ProgressBar& AddSliderBar(ui::Widget& parent, const UiSheet& sheet, std::string_view table, std::string name,
                              bool active) {
  const UiBox slider = sheet.box(table, "slider");
  return parent.add<ui::ProgressBar>(ui::ProgressBarDef{.widget = slider.widget(std::move(name), active),
                                                        .trackColor = slider.color,
                                                        .fillColor = sheet.color(table, "slider_fill"),
                                                        .fillGradientBottom = sheet.color(table, "slider_fill_bottom"),
                                                        .cornerRadius = -1,
                                                        .inset = sheet.number(table, "slider_inset"),
                                                        .value = 0});
}

}  // namespace vt
