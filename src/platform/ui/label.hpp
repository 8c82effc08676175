#pragma once
// A text label: code-set text, or text bound to a key that follows the current language.
#include <string>

#include "platform/text/localization.hpp"
#include "platform/ui/widget.hpp"

namespace vt::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct LabelDef {
  /// Name, placement; `widget.color` is the text colour.
  WidgetDef widget{};
  /// Initial text (ignored when `key` is set).
  std::string text{};
  /// Text key to bind to the registered localization service; empty for code-set text.
  std::string key{};
  /// Font size in reference units (the height of a line of text).
  float fontSize = 48;
  /// Bold face.
  bool bold = false;
  /// Horizontal alignment inside the rect.
  HAlign hAlign = HAlign::Center;
  /// Vertical alignment inside the rect.
  VAlign vAlign = VAlign::Middle;
  /// Shrinks the font (down to `minFontSize`) until the text fits the rect.
  bool shrinkToFit = true;
  /// Smallest size shrink-to-fit goes down to.
  float minFontSize = 14;
  /// Breaks long lines at spaces to fit the rect's width.
  bool wrap = false;
  /// Drop shadow colour (alpha 0: none).
  Color shadowColor{0, 0, 0, 0};
  /// Drop shadow offset in reference units.
  glm::vec2 shadowOffset{0, 4};
};

class Label : public Widget {
 public:
  explicit Label(LabelDef def);

  /// The text shown now.
  const std::string& text() const { return text_; }
  /// Sets text from code; this drops any key binding, so the text stays until code sets it again.
  void setText(std::string text);

  /// Shows `key` in `service`'s current language and refreshes on every change of language.
  void bindKey(std::string key, text::Localization& service);
  /// bindKey() with the registered service; keeps the key as text if none is registered.
  void bindKey(std::string key);
  /// The bound key, empty when the text is code-set.
  const std::string& boundKey() const { return key_; }

  /// Font size in reference units.
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { fontSize_ = size; }
  float minFontSize() const { return minFontSize_; }
  bool bold() const { return bold_; }
  HAlign hAlign() const { return hAlign_; }
  VAlign vAlign() const { return vAlign_; }
  bool shrinkToFit() const { return shrinkToFit_; }
  bool wrap() const { return wrap_; }
  Color shadowColor() const { return shadowColor_; }
  glm::vec2 shadowOffset() const { return shadowOffset_; }

 private:
  void refreshFromKey();

  std::string text_;
  std::string key_;
  text::Localization* service_ = nullptr;
  text::LanguageSubscription subscription_;
  float fontSize_;
  float minFontSize_;
  bool bold_;
  HAlign hAlign_;
  VAlign vAlign_;
  bool shrinkToFit_;
  bool wrap_;
  Color shadowColor_;
  glm::vec2 shadowOffset_;
};

}  // namespace vt::ui
