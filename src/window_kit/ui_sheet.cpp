#include "window_kit/ui_sheet.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace vt {
namespace {

ui::Color toColor(glm::vec4 c) { return {c.r, c.g, c.b, c.a}; }

// A box read from one or more tables: the first table that has a key gives its value, so a look
// shared by several widgets can be written once and placed per widget.
class Layers {
 public:
  explicit Layers(std::vector<ConfigReader> tables) : tables_(std::move(tables)) {}

  bool has(std::string_view key) const { return find(key) != nullptr; }
  const ConfigReader& at(std::string_view key) const {
    const ConfigReader* table = find(key);
    if (!table) tables_.front().fail(key, "a value");
    return *table;
  }
  template <typename T, typename Read>
  T get(std::string_view key, T fallback, Read read) const {
    const ConfigReader* table = find(key);
    return table ? read(*table, key) : fallback;
  }

 private:
  const ConfigReader* find(std::string_view key) const {
    for (const ConfigReader& t : tables_) {
      if (t.has(key)) return &t;
    }
    return nullptr;
  }
  std::vector<ConfigReader> tables_;
};

ui::Anchor anchorNamed(const Layers& box) {
  static constexpr std::array<std::pair<std::string_view, ui::Anchor>, 10> kNames{{
      {"top_left", ui::Anchor::TopLeft},
      {"top", ui::Anchor::Top},
      {"top_right", ui::Anchor::TopRight},
      {"left", ui::Anchor::Left},
      {"center", ui::Anchor::Center},
      {"right", ui::Anchor::Right},
      {"bottom_left", ui::Anchor::BottomLeft},
      {"bottom", ui::Anchor::Bottom},
      {"bottom_right", ui::Anchor::BottomRight},
      {"stretch", ui::Anchor::Stretch},
  }};
  if (!box.has("anchor")) return ui::Anchor::Center;
  const ConfigReader& table = box.at("anchor");
  const std::string name = table.getString("anchor");
  for (const auto& [text, anchor] : kNames) {
    if (name == text) return anchor;
  }
  table.fail("anchor", "one of top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right, stretch");
}

const auto kVec2 = [](const ConfigReader& t, std::string_view k) { return t.getVec2(k); };
const auto kFloat = [](const ConfigReader& t, std::string_view k) { return t.getFloat(k); };
const auto kColor = [](const ConfigReader& t, std::string_view k) { return toColor(t.getColor(k)); };

}  // namespace

UiBox readBox(std::vector<ConfigReader> tables) {
  const Layers box(std::move(tables));
  UiBox out;
  const ui::Anchor anchor = anchorNamed(box);
  const glm::vec2 offset = box.get("offset", glm::vec2(0), kVec2);
  if (anchor == ui::Anchor::Stretch) {
    glm::vec4 insets(0);
    if (box.has("insets")) {
      const ConfigReader& table = box.at("insets");
      const auto values = table.getIntArray("insets");
      if (values.size() != 4) table.fail("insets", "[left, top, right, bottom]");
      insets = {values[0], values[1], values[2], values[3]};
    }
    out.rect = ui::RectDef::stretch(insets.x, insets.y, insets.z, insets.w);
    out.rect.offset += offset;
  } else {
    out.rect = ui::RectDef::at(anchor, offset, box.at("size").getVec2("size"));
  }
  out.color = box.get("color", ui::Color{}, kColor);
  out.alpha = box.get("alpha", 1.f, kFloat);

  ui::ImageStyle& style = out.style;
  const float radius = box.get("radius", 0.f, kFloat);
  style.cornerRadius = radius < 0 ? out.rect.size.y / 2 : radius;
  if (box.has("bottom")) style.gradientBottom = kColor(box.at("bottom"), "bottom");
  style.shadowColor = box.get("shadow", ui::Color{0, 0, 0, 0}, kColor);
  style.shadowOffset = box.get("shadow_offset", glm::vec2(0, 12), kVec2);
  style.shadowBlur = box.get("shadow_blur", 0.f, kFloat);
  style.outlineColor = box.get("outline", ui::Color{0, 0, 0, 0}, kColor);
  style.outlineWidth = box.get("outline_width", 0.f, kFloat);

  out.font = box.get("font", 48.f, [](const ConfigReader& t, std::string_view k) { return t.getPositive(k); });
  out.bold = box.get("bold", true, [](const ConfigReader& t, std::string_view k) { return t.getBool(k); });
  out.wrap = box.get("wrap", false, [](const ConfigReader& t, std::string_view k) { return t.getBool(k); });
  out.textShadow = box.get("text_shadow", ui::Color{0, 0, 0, 0}, kColor);
  out.textShadowOffset = box.get("text_shadow_offset", glm::vec2(0, 6), kVec2);
  const auto text = [](const ConfigReader& t, std::string_view k) { return t.getString(k); };
  out.text = box.get("text", std::string(), text);
  style.texture = box.get("texture", std::string(), text);
  return out;
}

std::vector<ConfigReader> UiSheet::layers(const ConfigReader& box) const {
  std::vector<ConfigReader> tables{box};
  if (box.has("look")) tables.push_back(ui_.section("look").section(box.getName("look")));
  return tables;
}

UiBox UiSheet::readable(UiBox box) const {
  // A sheet without it (a test's small one) lets labels shrink as far as their own font allows.
  if (ui_.has("readable_font")) box.readableFont = ui_.getFloat("readable_font", 1.f, 200.f);
  return box;
}

UiBox UiSheet::box(std::string_view screen, std::string_view key) const {
  return readable(readBox(layers(ui_.section(screen).section(key))));
}

UiBox UiSheet::box(std::string_view screen, std::string_view key, std::string_view look) const {
  const ConfigReader table = ui_.section(screen);
  std::vector<ConfigReader> tables = layers(table.section(key));
  for (ConfigReader& shared : layers(table.section(look))) tables.push_back(std::move(shared));
  return readable(readBox(std::move(tables)));
}

UiBox UiSheet::boxOrLook(std::string_view screen, std::string_view key, std::string_view look) const {
  const ConfigReader table = ui_.section(screen);
  std::vector<ConfigReader> tables = table.has(key) ? layers(table.section(key)) : std::vector<ConfigReader>{};
  tables.push_back(ui_.section("look").section(look));
  return readable(readBox(std::move(tables)));
}

float UiSheet::number(std::string_view screen, std::string_view key) const { return ui_.section(screen).getFloat(key); }

ui::Color UiSheet::color(std::string_view screen, std::string_view key) const {
  return toColor(ui_.section(screen).getColor(key));
}

ui::WidgetDef UiBox::widget(std::string name, bool active) const {
  return ui::WidgetDef{.name = std::move(name), .rect = rect, .color = color, .alpha = alpha, .active = active};
}

ui::ImageDef UiBox::image(std::string name, bool active) const {
  return ui::ImageDef{.widget = widget(std::move(name), active), .style = style};
}

ui::ButtonDef UiBox::button(std::string name, bool active) const {
  return ui::ButtonDef{.widget = widget(std::move(name), active), .style = style};
}

ui::LabelDef UiBox::keyLabel(std::string name, std::string key) const {
  ui::LabelDef def = textLabel(std::move(name));
  def.key = std::move(key);
  return def;
}

ui::LabelDef UiBox::textLabel(std::string name, std::string text) const {
  return ui::LabelDef{.widget = widget(std::move(name)),
                      .text = text.empty() ? this->text : std::move(text),
                      .fontSize = font,
                      .bold = bold,
                      .minFontSize = std::min(font, std::max(font / 2.5f, readableFont)),
                      .wrap = wrap,
                      .shadowColor = textShadow,
                      .shadowOffset = textShadowOffset};
}

}  // namespace vt
