#pragma once
// The box's two card templates and its star burst, as widgets with their clips:
//
//   reveal card     big, in the reveal area; its clip "CardShow" pops it in, holds it and lets
//                   it shrink away, and calls AnimeEnd at its end (the pace of the reveal)
//   collected card  small, laid down in the roll panel's grid; its clip "CardIdle" settles it
//   StarsPS         stars flying out from behind the reveal card, played at every reveal
//
// A card is a face (gold for coins, violet for pieces), the kind's picture and a caption.
#include "economy/box/edit_box_data.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui_animator.hpp"
#include "window_kit/ui_sheet.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vt {

/// How one template's cards look, read once from [ui.box].
struct CardLook {
  /// The card's rect and the face of a coins card.
  UiBox coinsFace;
  /// The face of a piece card (its rect is the coins face's).
  UiBox pieceFace;
  /// The picture on the face.
  UiBox picture;
  /// The caption under the picture: the coins paid, or the skin's name.
  UiBox caption;
};

/// The clips' timing, read once from [ui.box].
struct CardTiming {
  /// Length of a reveal card's show clip: the time one card of a roll takes.
  float revealSeconds = 0.8f;
  /// Time the reveal card takes to pop in.
  float popSeconds = 0.25f;
  /// Time from the reveal's start at which the card begins to shrink away.
  float leaveAtSeconds = 0.55f;
  /// Length of the collected card's settle clip.
  float idleSeconds = 0.25f;
  /// Length of the star burst.
  float starSeconds = 0.6f;
  /// How far the stars fly, in canvas units.
  float starReach = 330;
};

/// The big card shown while a card of the roll is revealed.
class CardShowAnime {
 public:
  /// The card's picture.
  ui::Ref<ui::Image> CardShowImg;
  /// Table position of the card kind shown.
  std::int32_t CardID = 0;
  /// The card itself.
  ui::WidgetRef card;
  /// Plays "CardShow", whose end calls AnimeEnd.
  ui::UiAnimator animation;

  /// The show clip's end: lays the card down in the roll panel and reveals the next one.
  void AnimeEnd();
  /// Hides the card.
  void Kill();
};

/// A small card laid down in the roll panel.
class CardAnime {
 public:
  /// The card's picture.
  ui::Ref<ui::Image> Cardimg;
  /// The card itself.
  ui::WidgetRef card;
  /// Plays "CardIdle".
  ui::UiAnimator animation;

  /// Plays the settle clip "CardIdle".
  void PlayIdleAni();
};

/// The stars behind the reveal card.
class StarBurst {
 public:
  /// The stars' holder.
  ui::WidgetRef stars;
  /// Plays "StarsPS".
  ui::UiAnimator animation;

  /// Shows the stars and plays the burst from its start.
  void Play();
};

/// Clip names.
inline constexpr const char* kCardShowClip = "CardShow";
inline constexpr const char* kCardIdleClip = "CardIdle";
inline constexpr const char* kStarsClip = "StarsPS";

/// A hidden reveal card for `kind` under `parent`, named `name`, its clip ready.
void MakeRevealCard(CardShowAnime& out, ui::Widget& parent, const CardLook& look, const CardTiming& timing,
                    const EditBoxData& kind, const std::string& name, const std::string& caption);
/// A hidden collected card for `kind` under `parent`, named `name`, its clip ready.
void MakeCollectedCard(CardAnime& out, ui::Widget& parent, const CardLook& look, const CardTiming& timing,
                       const EditBoxData& kind, const std::string& name, const std::string& caption);
/// The star burst: `count` copies of `star` under `holder`, flying out in a ring.
void MakeStarBurst(StarBurst& out, ui::Widget& holder, const UiBox& star, int count, const CardTiming& timing);

}  // namespace vt
