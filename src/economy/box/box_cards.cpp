#include "economy/box/box_cards.hpp"

#include "economy/box/box_manager.hpp"
#include "window_kit/screen_support.hpp"
#include "window_kit/widget_kit.hpp"

#include <cmath>
#include <numbers>

namespace vt {
namespace {

using ui::ClipEase;
using ui::ClipProperty;

// The picture and caption hang under the face, so the face is the one widget callers keep, animate
// and remove.
ui::Image& BuildCard(ui::Widget& parent, const CardLook& look, const EditBoxData& kind, const std::string& name,
                     const std::string& caption, ui::Ref<ui::Image>& picture) {
  ui::Image& card = AddImage(parent, kind.isCoins() ? look.coinsFace : look.pieceFace, name, false);
  ui::Image& shown = AddImage(card, look.picture, name + "Picture");
  BoxManager::GetImg(shown, kind.icon);
  picture = shown;
  AddTextLabel(card, look.caption, name + "Caption", caption);
  return card;
}

}  // namespace

void CardShowAnime::AnimeEnd() {
  // NextCard destroys this card's widget and moves this object to the manager's retired list,
  // which keeps it alive for the Kill below.
  if (BoxManager* box = BoxManager::Instance) {
    box->SetCardToPool(CardID);
    box->NextCard();
  }
  Kill();
}

void CardShowAnime::Kill() { SetShown(card, false); }

void CardAnime::PlayIdleAni() { animation.play(kCardIdleClip); }

void StarBurst::Play() {
  SetShown(stars, true);
  animation.play(kStarsClip);
}

void MakeRevealCard(CardShowAnime& out, ui::Widget& parent, const CardLook& look, const CardTiming& timing,
                    const EditBoxData& kind, const std::string& name, const std::string& caption) {
  ui::Image& card = BuildCard(parent, look, kind, name, caption, out.CardShowImg);
  out.card = card.ref();
  const float end = timing.revealSeconds;
  const float pop = timing.popSeconds;
  const float leave = timing.leaveAtSeconds;
  ui::UiClip clip({.name = kCardShowClip, .duration = end});
  // Equal values at pop and leave make the hold: with the default timing the card grows until 0.25
  // s, rests until 0.55 s and shrinks until 0.8 s.
  clip.track(card, ClipProperty::Scale, {{0, 0.2f}, {pop, 1.f, ClipEase::OutBack}, {leave, 1.f}, {end, 0.55f, ClipEase::EaseInOut}});
  clip.track(card, ClipProperty::Alpha, {{0, 0.f}, {pop * 0.5f, 1.f, ClipEase::EaseOut}, {leave, 1.f}, {end, 0.f, ClipEase::EaseInOut}});
  clip.event(end, "AnimeEnd");
  out.animation.addClip(std::move(clip));
  // The callback keeps a reference to `out`, so `out` must not move or die while its animator can
  // still fire.
  out.animation.setOperation("AnimeEnd", [&out] { out.AnimeEnd(); });
}

void MakeCollectedCard(CardAnime& out, ui::Widget& parent, const CardLook& look, const CardTiming& timing,
                       const EditBoxData& kind, const std::string& name, const std::string& caption) {
  ui::Image& card = BuildCard(parent, look, kind, name, caption, out.Cardimg);
  out.card = card.ref();
  const float end = timing.idleSeconds;
  ui::UiClip clip({.name = kCardIdleClip, .duration = end});
  clip.track(card, ClipProperty::Scale, {{0, 0.6f}, {end, 1.f, ClipEase::OutBack}});
  clip.track(card, ClipProperty::Alpha, {{0, 0.3f}, {end * 0.6f, 1.f, ClipEase::EaseOut}});
  out.animation.addClip(std::move(clip));
}

void MakeStarBurst(StarBurst& out, ui::Widget& holder, const UiBox& star, int count, const CardTiming& timing) {
  out.stars = holder.ref();
  holder.setActive(false);
  const float end = timing.starSeconds;
  ui::UiClip clip({.name = kStarsClip, .duration = end});
  for (int i = 0; i < count; ++i) {
    ui::Label& label = AddTextLabel(holder, star, "Star" + std::to_string(i + 1));
    // Every other star flies a little shorter, so the burst reads as two rings.
    const float reach = timing.starReach * (i % 2 == 0 ? 1.f : 0.72f);
    // Even steps round the circle, turned by a quarter step: 8 stars stand 45 degrees apart,
    // starting at 11.25.
    const double angle = 2 * std::numbers::pi * i / count + std::numbers::pi / count * 0.5;
    const float x = star.rect.offset.x + reach * static_cast<float>(std::cos(angle));
    const float y = star.rect.offset.y + reach * static_cast<float>(std::sin(angle));
    clip.track(label, ClipProperty::OffsetX, {{0, star.rect.offset.x}, {end, x, ClipEase::EaseOut}});
    clip.track(label, ClipProperty::OffsetY, {{0, star.rect.offset.y}, {end, y, ClipEase::EaseOut}});
    // Stars keep their size: a label drawn at a new size each frame is set in type again.
    clip.track(label, ClipProperty::Alpha, {{0, 1.f}, {end * 0.7f, 1.f}, {end, 0.f, ClipEase::EaseOut}});
  }
  out.animation.addClip(std::move(clip));
}

}  // namespace vt
