#include "services/tips/tips_manager.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.hpp"

namespace vt {

float TipsManager::now() const { return static_cast<float>(scene().clock().gameTime()); }

void TipsManager::update() {
  if (!isShowing || !show_ || !clearOfTitles || scene().tweens().activeCount(slides_) > 0) return;
  ui::Widget* root = TipsUI.get();
  if (!root) return;
  // Measured from its own place: once the title it made way for is gone, the toast goes back up
  // instead of staying low over whatever lies there (the main screen's name).
  root->rect().offset.y = restY_;
  const float wanted = restY_ + std::max(0.f, clearOfTitles(*root));
  if (std::abs(wanted - shownY_) > 0.5f) shownY_ = wanted;
  root->rect().offset.y = shownY_;
}

void TipsManager::ShowMessage(std::string msg, float duration) {
  queue.push(ATip{std::move(msg), duration, now()});
  ShowOldestToast();
}

void TipsManager::ShowOldestToast() {
  while (!queue.empty() && !isShowing) {
    ATip oldest = std::move(queue.front());
    queue.pop();
    // Stale requests are thrown away until a fresh one turns up. A 2 second toast holds the box
    // for 2.75 seconds, so a request made as it appears is dropped, while one made a second later
    // has waited 1.75 and is shown.
    if (oldest.requestTime < now() - kMaxWaitSeconds) continue;
    Show(oldest);
    return;
  }
}

void TipsManager::Show(const ATip& aToast) {
  if (ui::Widget* root = TipsUI.get()) root->setActive(true);
  SetMessage(aToast.msg);
  setShowParameter(true);
  scene().tweens().delayedCall(aToast.duration, [this] { Hide(); }, TimeBase::Game, tweens_);
  isShowing = true;
}

void TipsManager::SetMessage(const std::string& msg) {
  auto* label = dynamic_cast<ui::Label*>(messageTransform.get());
  // Without a label the background keeps its width too.
  if (!label) return;
  label->setText(msg);
  if (ui::Widget* background = backgroundTransform.get()) {
    background->rect().size.x = textWidth(*label) + kBackgroundPadding;
  }
}

void TipsManager::Hide() {
  setShowParameter(false);
  scene().tweens().delayedCall(kSlideOutSeconds, [this] { CompleteHiding(); }, TimeBase::Game, tweens_);
}

void TipsManager::CompleteHiding() {
  if (ui::Widget* root = TipsUI.get()) root->setActive(false);
  isShowing = false;
  ShowOldestToast();
}

float TipsManager::textWidth(const ui::Label& label) const {
  if (measureText) return measureText(label);
  // Without a renderer to measure with, an average glyph is a little over half the font size wide.
  std::size_t glyphs = 0;
  // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped,
  // so a two-byte letter counts once. Ten glyphs at font size 40 give a width of 220.
  for (unsigned char c : label.text()) glyphs += (c & 0xC0) != 0x80;
  return static_cast<float>(glyphs) * label.fontSize() * 0.55f;
}

void TipsManager::setShowParameter(bool show) {
  show_ = show;
  ui::WidgetRef target = TipsUI;
  ui::Widget* root = target.get();
  if (!root) return;
  if (!restKnown_) {
    restY_ = root->rect().offset.y;
    restKnown_ = true;
  }
  auto getY = [target]() -> float {
    ui::Widget* w = target.get();
    return w ? w->rect().offset.y : 0.f;
  };
  auto setY = [target](float y) {
    if (ui::Widget* w = target.get()) w->rect().offset.y = y;
  };
  auto getAlpha = [target]() -> float {
    ui::Widget* w = target.get();
    return w ? w->alpha() : 0.f;
  };
  auto setAlpha = [target](float a) {
    if (ui::Widget* w = target.get()) w->setAlpha(a);
  };
  TweenEngine& tweens = scene().tweens();
  auto eased = [](Ease ease) {
    TweenOptions options;
    options.ease = ease;
    return options;
  };
  tweens.killAll(slides_);
  if (show) {
    root->rect().offset.y = restY_;
    shownY_ = restY_ + (clearOfTitles ? std::max(0.f, clearOfTitles(*root)) : 0.f);
    root->rect().offset.y = shownY_ - slideDistance;
    root->setAlpha(0);
    tweens.to(slides_, getY, setY, shownY_, slideInSeconds, eased(Ease::OutBack));
    tweens.to(slides_, getAlpha, setAlpha, 1.f, slideInSeconds * 0.6f);
  } else {
    const float seconds = std::min(slideOutSeconds, kSlideOutSeconds);
    tweens.to(slides_, getY, setY, shownY_ - slideDistance, seconds, eased(Ease::InBack));
    tweens.to(slides_, getAlpha, setAlpha, 0.f, seconds, eased(Ease::InQuad));
  }
}

void ShowTip(std::string msg, float duration) {
  if (TipsManager* tips = TipsManager::instance) tips->ShowMessage(std::move(msg), duration);
}

}  // namespace vt
