#pragma once
// The card box window: pay for a roll, draw its nine cards at once, then reveal them one after
// another, each laid down in the roll panel as it goes.
//
//   state       shown                                    left by
//   closed      nothing                                  UIShow -> front
//   front       front panel, price, roll control         RollCardButton -> revealing (or the
//                                                        notice, staying); UIHide -> closed
//   revealing   roll panel, reveal area, cards so far;   the last NextCard -> roll done
//               coin panel and roll controls hidden
//   roll done   the nine cards, RollBtnUI, coin panel    RollCardButton -> revealing;
//                                                        RollUIHide -> front
//
// Pieces are given as their cards are revealed, the roll's coins in one credit at the end. A
// roll is paid and drawn before its reveal, so what the reveal still owes is kept in the save
// ("BoxRollRest") and granted at once on quit, at the next launch after a crash, or when a new
// roll starts before the reveal has ended.
#include "core/registered.hpp"
#include "economy/box/box_cards.hpp"
#include "economy/box/box_roll_rest.hpp"
#include "window_kit/modal_window.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vt {

/// What [box] of the scene file sets.
struct BoxManagerDef {
  /// Price of one roll.
  std::int32_t rollCost = 200;
  /// Cards per roll.
  std::int32_t cardRollNum = 9;
};

class BoxManager : public Registered<BoxManager> {
 public:
  /// The live BoxManager, or null while the scene has none.
  static inline BoxManager* Instance = nullptr;

  /// The window: root, backdrop, sliding panel, close control.
  ModalWindow window;
  /// The front panel with the price and the roll control (not the main screen's class).
  ui::WidgetRef MainUI;
  /// The roll panel: reveal area and collected cards.
  ui::WidgetRef RollUI;
  /// The roll panel's controls (roll again, back), hidden during a reveal.
  ui::WidgetRef RollBtnUI;
  /// Holds the reveal card being shown.
  ui::WidgetRef aniHolder;
  /// Holds the collected cards of the current roll; its layout arranges them.
  ui::WidgetRef poolHolder;
  /// The price on the front panel.
  ui::Ref<ui::Label> costTextMain;
  /// The price on the roll panel.
  ui::Ref<ui::Label> costTextRoll;
  /// Price of one roll.
  std::int32_t rollCost = 200;
  /// Cards per roll.
  std::int32_t cardRollNum = 9;
  /// The collected card template.
  CardLook collectedCard;
  /// The reveal card template.
  CardLook revealCard;
  /// The pace of the cards' clips and the star burst.
  CardTiming cardTiming;
  /// The star burst played at every reveal.
  StarBurst StarsPS;
  /// Coins won so far by the coins cards of the current roll.
  std::int32_t coinWaitToAdd = 0;
  /// Cards of the current roll not yet revealed.
  std::int32_t cardWaitToShow = 0;
  /// configID of every drawn card, in draw order.
  std::vector<std::int32_t> CardNumsList;
  /// Sum of all weights; 0 while the draw intervals are not built yet.
  float allCardWeight = 0;
  /// Each card kind's share of the total weight.
  std::vector<float> percentageWeightList;
  /// Each card kind's draw interval (x, y), by table position.
  std::vector<glm::vec2> weightRange;

  explicit BoxManager(BoxManagerDef def = {})
      : Registered(Instance, this), rollCost(def.rollCost), cardRollNum(def.cardRollNum) {}
  ~BoxManager() override;

  /// Writes the price into both labels and grants what a roll left unrevealed by a crash.
  void start() override;
  /// Moves the cards' clips and the star burst on.
  void update() override;
  /// Grants the rest of a reveal still running, before the final flush.
  void onApplicationQuit() override;

  /// Shows the front panel and plays the window-open animation.
  void UIShow();
  /// The close control: plays the window-close animation and the button sound.
  void UIHide();
  /// The roll control: pays rollCost by the spending rule, then rolls, counts mission 5 and
  /// reports "OpenBox"; without enough coins only the notice opens.
  void RollCardButton();
  /// Draws the roll and starts its reveal.
  void RollCard();
  /// Reveals the next card, or ends the reveal when none is left.
  void NextCard();
  /// The roll panel's back control: back to the front panel, the coin panel shown.
  void RollUIHide();
  /// A hidden reveal card for the kind at table position `ID`, under aniHolder.
  CardShowAnime& GetCardShow(std::int32_t ID);
  /// A hidden collected card for the kind at table position `ID`, under poolHolder.
  CardAnime& GetCard(std::int32_t ID);
  /// Shows the whole texture named `value` on `img`.
  static void GetImg(ui::Image& img, const std::string& value);
  /// Lays a collected card for table position `ID` into poolHolder and shows it.
  void SetCardToPool(std::int32_t ID);

  /// True from a roll's draw until the end of its reveal.
  bool revealing() const { return revealing_; }
  /// What the current reveal still owes.
  BoxRollRest rest() const;
  /// The reveal cards alive, the one being shown last.
  std::span<const std::unique_ptr<CardShowAnime>> revealCards() const { return shown_; }
  /// The collected cards of the current roll, in the order they were laid down.
  std::span<const std::unique_ptr<CardAnime>> collectedCards() const { return collected_; }

 private:
  /// The box table; empty without BoxData.
  std::span<const EditBoxData> table() const;
  /// The table position a drawn card is revealed as: its replacement when it is a piece card
  /// whose skin is at level 3 (tested once).
  std::size_t shownPosition(std::size_t position) const;
  /// Gives what one revealed card gives: coins to coinWaitToAdd, or one piece of its skin.
  void grant(const EditBoxData& kind);
  /// Grants every card of `rest` and its coins in one credit; the reveal is over.
  void grantRest(const BoxRollRest& rest, const char* why);
  /// Takes the reveal cards away; their clips end with them.
  void retireShownCards();
  /// Keeps what the reveal still owes in the save (or forgets it once nothing is owed).
  void saveRest(bool owed);
  /// The caption under a card's picture.
  std::string caption(const EditBoxData& kind) const;

  bool revealing_ = false;
  std::vector<std::unique_ptr<CardShowAnime>> shown_;
  std::vector<std::unique_ptr<CardAnime>> collected_;
  // Reveal cards taken out of the reveal area in the middle of their own clip's event; they go
  // at the next update, when that clip is no longer running.
  std::vector<std::unique_ptr<CardShowAnime>> retired_;
  std::vector<CardShowAnime*> updating_;
};

}  // namespace vt
