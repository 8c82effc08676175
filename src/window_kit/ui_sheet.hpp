#pragma once
// The look of the screens as the scene file writes it: one inline table per widget under [ui],
// read into plain boxes that the screen builders turn into widgets.
//
//   start = { anchor = "bottom", offset = [0, -300], size = [640, 200], color = "#8ee86b",
//             bottom = "#3cb043", radius = -1, shadow = "#23803a", font = 90 }
//
// A box may take the values it does not set from a shared look: `look = "NAME"` names a table of
// [ui.look], where looks that several screens share are written once; `box(screen, key, look)`
// also falls back on another box of the same screen.
// Keys of a box (all optional but `size`, which stretched boxes replace by `insets`):
//   anchor        top_left, top, top_right, left, center, right, bottom_left, bottom,
//                 bottom_right or stretch (default center)
//   offset        [x, y] from the anchor, y down        insets   [left, top, right, bottom]
//   size          [w, h] in canvas units                 alpha    0..1
//   color         face or text colour (default white)   bottom   gradient colour at the bottom
//   radius        corner radius; negative: half the height (a pill)
//   shadow        shadow colour; shadow_offset [x, y], shadow_blur
//   outline       outline colour; outline_width
//   font          font size; bold (default true); text_shadow colour; text_shadow_offset [x, y]
//   text          a fixed text, such as an icon glyph
//   texture       an image's picture, by resource name (an icon)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/config_reader.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace vt {

/// One widget's placement and look.
struct UiBox {
  /// Placement inside the parent.
  ui::RectDef rect{};
  /// Face colour of images, text colour of labels.
  ui::Color color{};
  /// Own opacity.
  float alpha = 1;
  /// Shape, gradient, shadow and outline of images and buttons.
  ui::ImageStyle style{};
  /// Font size of labels.
  float font = 48;
  /// Bold face for labels.
  bool bold = true;
  /// Labels break long lines at spaces to fit their width.
  bool wrap = false;
  /// Drop shadow of labels (alpha 0: none).
  ui::Color textShadow{0, 0, 0, 0};
  /// Offset of the labels' drop shadow.
  glm::vec2 textShadowOffset{0, 6};
  /// Fixed text of a label (icons drawn as glyphs); empty for text from keys or code.
  std::string text{};
  /// The smallest font a label may shrink to when its text is long ([ui] readable_font).
  float readableFont = 0;

  /// A widget definition named `name` with this placement and colour.
  ui::WidgetDef widget(std::string name, bool active = true) const;
  /// An image definition with this look.
  ui::ImageDef image(std::string name, bool active = true) const;
  /// A button definition with this look.
  ui::ButtonDef button(std::string name, bool active = true) const;
  /// A label definition showing `key` (bound to the current language) in this font.
  ui::LabelDef keyLabel(std::string name, std::string key) const;
  /// A label definition for text the code sets.
  ui::LabelDef textLabel(std::string name, std::string text = "") const;
};

/// The [ui] tables of the scene file.
class UiSheet {
 public:
  /// Reads from `ui`, the scene file's [ui] table.
  explicit UiSheet(ConfigReader ui) : ui_(std::move(ui)) {}

  /// The box `key` of table `screen` ("main", "hud", ...); throws ConfigError naming the key.
  UiBox box(std::string_view screen, std::string_view key) const;
  /// The box `key`, taking every value it does not set from the box `look`.
  UiBox box(std::string_view screen, std::string_view key, std::string_view look) const;
  /// The box `key` of table `screen` when it has one, else the shared look `look` of [ui.look]
  /// alone; the box takes every value it does not set from that look.
  UiBox boxOrLook(std::string_view screen, std::string_view key, std::string_view look) const;
  /// A number of table `screen`.
  float number(std::string_view screen, std::string_view key) const;
  /// A colour of table `screen`.
  ui::Color color(std::string_view screen, std::string_view key) const;
  /// The table `screen` itself, for lists.
  ConfigReader table(std::string_view screen) const { return ui_.section(screen); }
  /// The whole [ui] table.
  const ConfigReader& root() const { return ui_; }

  /// The canvas's reference resolution ("reference").
  glm::vec2 referenceResolution() const { return ui_.getVec2("reference"); }

 private:
  /// `box` with the sheet's readable font.
  UiBox readable(UiBox box) const;
  /// `box` followed by the shared look it names, if any.
  std::vector<ConfigReader> layers(const ConfigReader& box) const;

  ConfigReader ui_;
};

/// Reads a box from `tables`; the first table that has a key gives its value.
UiBox readBox(std::vector<ConfigReader> tables);

}  // namespace vt
