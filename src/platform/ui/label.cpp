/*
 * Holds a label's text, which is either set by code or looked up by key in a localization service.
 * A bound label subscribes to the service and looks its key up again on each notification; setting
 * text directly ends that.
 */
#include "platform/ui/label.hpp"

#include "platform/base/log.hpp"

namespace vt::ui {

Label::Label(LabelDef def)
    : Widget(std::move(def.widget), WidgetKind::Label),
      text_(std::move(def.text)),
      fontSize_(def.fontSize),
      minFontSize_(def.minFontSize),
      bold_(def.bold),
      hAlign_(def.hAlign),
      vAlign_(def.vAlign),
      shrinkToFit_(def.shrinkToFit),
      wrap_(def.wrap),
      shadowColor_(def.shadowColor),
      shadowOffset_(def.shadowOffset) {
  if (!def.key.empty()) bindKey(std::move(def.key));
}

void Label::setText(std::string text) {
  subscription_.reset();
  key_.clear();
  service_ = nullptr;
  text_ = std::move(text);
}

void Label::bindKey(std::string key, text::Localization& service) {
  key_ = std::move(key);
  service_ = &service;
  // Subscribing comes before the first lookup because refreshFromKey() does nothing without an
  // active subscription.
  subscription_ = service.subscribe([this] { refreshFromKey(); });
  refreshFromKey();
}

void Label::bindKey(std::string key) {
  if (text::Localization* service = text::registeredLocalization()) {
    bindKey(std::move(key), *service);
    return;
  }
  log::warn("label {}: no localization service to bind key \"{}\"", name(), key);
  subscription_.reset();
  service_ = nullptr;
  // The key is copied as the text before the next line moves it away.
  text_ = key;
  key_ = std::move(key);
}

void Label::refreshFromKey() {
  if (service_ && subscription_.active()) text_ = service_->text(key_);
}

}  // namespace vt::ui
