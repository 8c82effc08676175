#include "economy/box/box_manager.hpp"

#include "core/audio/sound.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "economy/box/box_data.hpp"
#include "economy/box/box_draw.hpp"
#include "economy/coins/coins_manager.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "rewards/missions/mission_manager.hpp"
#include "window_kit/screen_support.hpp"
#include "services/analytics/analytics_events.hpp"
#include "services/analytics/analytics_manager.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vt {
namespace {

// The mission that counts opened boxes.
constexpr int kOpenBoxMission = 5;
// A piece card of a skin at this level turns into its replacement.
constexpr std::int32_t kTopSkinLevel = 3;

// Without a skin manager, or for an index outside its list, the level is 0, so shownPosition keeps
// the drawn card.
std::int32_t SkinLevel(std::int32_t skin) {
  const SkinManager* skins = SkinManager::Instance;
  if (!skins || skin < 0 || static_cast<std::size_t>(skin) >= skins->chrLevel.size()) return 0;
  return skins->chrLevel[static_cast<std::size_t>(skin)];
}

// A card made by `make` under `holder`, kept in `cards`.
template <typename Card, typename Make>
Card& AddCard(std::vector<std::unique_ptr<Card>>& cards, const ui::WidgetRef& holder, Make make) {
  // Cards live behind unique_ptr so their addresses hold while the vector grows or shifts; a
  // reveal card's clip callback refers to its card by address.
  auto card = std::make_unique<Card>();
  if (ui::Widget* parent = holder.get()) make(*card, *parent);
  cards.push_back(std::move(card));
  return *cards.back();
}

// Shows a card at scale 1 and local position 0 in its holder.
void ShowAtRest(const ui::WidgetRef& card) {
  if (ui::Widget* widget = card.get()) {
    widget->setScale({1, 1});
    widget->rect().offset = {0, 0};
    widget->setActive(true);
  }
}

}  // namespace

BoxManager::~BoxManager() = default;

std::span<const EditBoxData> BoxManager::table() const {
  if (!BoxData::Instance) return {};
  return BoxData::Instance->EditBoxDatas;
}

void BoxManager::start() {
  const std::string price = std::to_string(rollCost);
  if (ui::Label* label = costTextMain.get()) label->setText(price);
  if (ui::Label* label = costTextRoll.get()) label->setText(price);

  const Store& store = SavedState::store();
  const std::string saved = store.getString(keys::BoxRollRest.name, keys::BoxRollRest.defaultString);
  if (saved.empty()) return;
  const auto action = SavedState::action();
  if (const auto rest = ReadRollRest(saved)) {
    grantRest(*rest, "a reveal cut short by the last run's end");
  } else {
    log::warn("box: the saved rest of a roll \"{}\" is not one the game wrote; dropped", saved);
    saveRest(false);
  }
}

void BoxManager::update() {
  // Retired cards are freed here, before any animator runs, and so never from inside their own
  // clip's callback.
  retired_.clear();
  const Clock& clock = scene().clock();
  const double game = clock.deltaTime();
  const double real = clock.unscaledDeltaTime();
  // A card's clip may end the reveal of that card and start the next one, so walk a copy.
  updating_.clear();
  for (const auto& card : shown_) updating_.push_back(card.get());
  for (CardShowAnime* card : updating_) card->animation.update(game, real);
  for (const auto& card : collected_) card->animation.update(game, real);
  StarsPS.animation.update(game, real);
}

void BoxManager::onApplicationQuit() {
  if (!revealing_) return;
  const auto action = SavedState::action();
  grantRest(rest(), "the game quit during a reveal");
}

// Opens on the front even if a reveal is still running behind it; a new roll then settles that one
// first.
void BoxManager::UIShow() {
  window.Show();
  SetShown(MainUI, true);
  SetShown(RollUI, false);
}

void BoxManager::UIHide() {
  if (revealing_) {
    // Closed mid-reveal: everything the roll owes is paid now, and the coin panel, which the
    // reveal had taken away, comes back with the balance that includes it.
    grantRest(rest(), "the box was closed during a reveal");
    retireShownCards();
    SetShown(RollBtnUI, true);
    SetShown(aniHolder, false);
    if (CoinsManager* coins = CoinsManager::Instance) coins->CoinsUIShow();
  }
  window.Hide();
  PlayButtonSound();
}

void BoxManager::retireShownCards() {
  for (auto& card : shown_) {
    if (ui::Widget* widget = card->card.get()) widget->parent()->destroyChild(*widget);
    retired_.push_back(std::move(card));
  }
  shown_.clear();
}

void BoxManager::RollCardButton() {
  CoinsManager* coins = CoinsManager::Instance;
  if (!coins || table().empty()) {
    log::warn("box: a roll needs the coin wallet and a box table; nothing is spent");
    return;
  }
  const auto action = SavedState::action();
  if (!coins->Spend(rollCost)) return;
  RollCard();
  if (MissionManager* missions = MissionManager::Instance) missions->AddMissionNum(kOpenBoxMission);
  LogAnalyticsEvent(analytics::OpenBox());
}

void BoxManager::RollCard() {
  // Mend: a reveal still running (the window was closed and opened again) is owed in full.
  if (revealing_) grantRest(rest(), "a new roll began during a reveal");
  retireShownCards();

  coinWaitToAdd = 0;
  cardWaitToShow = cardRollNum;
  CardNumsList.clear();
  while (!collected_.empty()) {
    if (ui::Widget* widget = collected_.back()->card.get()) widget->parent()->destroyChild(*widget);
    collected_.pop_back();
  }
  SetShown(MainUI, false);
  SetShown(RollUI, true);

  const std::span<const EditBoxData> kinds = table();
  if (allCardWeight == 0) {
    BoxDrawIntervals intervals = BuildDrawIntervals(kinds);
    allCardWeight = intervals.allCardWeight;
    percentageWeightList = std::move(intervals.percentageWeightList);
    weightRange = std::move(intervals.weightRange);
  }
  Random& random = scene().random();
  for (std::int32_t i = 0; i < cardRollNum; ++i) CardNumsList.push_back(kinds[DrawCard(weightRange, random)].configID);
  log::info("roll: {}", fmt::join(CardNumsList, " "));
  revealing_ = true;
  saveRest(true);
  // The roll is paid for: what it owes reaches the disk before any of it is shown.
  SavedState::store().flush();

  if (CoinsManager* coins = CoinsManager::Instance) coins->CoinsUIHide();
  SetShown(RollBtnUI, false);
  SetShown(aniHolder, true);
  NextCard();
  PlayButtonSound();
}

void BoxManager::NextCard() {
  const auto action = SavedState::action();
  if (!shown_.empty()) {
    // Called from the card's own clip: the widget goes now, the clip's owner at the next update.
    if (ui::Widget* widget = shown_.front()->card.get()) widget->parent()->destroyChild(*widget);
    retired_.push_back(std::move(shown_.front()));
    shown_.erase(shown_.begin());
  }
  if (cardWaitToShow <= 0) {
    revealing_ = false;
    saveRest(false);
    if (CoinsManager* coins = CoinsManager::Instance) coins->CoinsUIShow();
    SetShown(RollBtnUI, true);
    SetShown(aniHolder, false);
    if (coinWaitToAdd != 0) {
      if (CoinsManager* coins = CoinsManager::Instance) coins->AddCoins(coinWaitToAdd);
    }
    return;
  }
  --cardWaitToShow;
  const auto drawn = static_cast<std::size_t>(CardNumsList[static_cast<std::size_t>(cardWaitToShow)] - 1);
  const std::size_t position = shownPosition(drawn);
  CardShowAnime& card = GetCardShow(static_cast<std::int32_t>(position));
  card.CardID = static_cast<std::int32_t>(position);
  ShowAtRest(card.card);
  card.animation.play(kCardShowClip);
  StarsPS.Play();
  grant(table()[position]);
  saveRest(true);
  if (Sound::instance) Sound::instance->PlayGetCardSound();
}

void BoxManager::RollUIHide() {
  SetShown(MainUI, true);
  SetShown(RollUI, false);
  if (CoinsManager* coins = CoinsManager::Instance) coins->CoinsUIShow();
  PlayButtonSound();
}

CardShowAnime& BoxManager::GetCardShow(std::int32_t ID) {
  const EditBoxData& kind = table()[static_cast<std::size_t>(ID)];
  return AddCard(shown_, aniHolder, [&](CardShowAnime& card, ui::Widget& holder) {
    MakeRevealCard(card, holder, revealCard, cardTiming, kind, std::to_string(kind.configID), caption(kind));
  });
}

CardAnime& BoxManager::GetCard(std::int32_t ID) {
  const EditBoxData& kind = table()[static_cast<std::size_t>(ID)];
  return AddCard(collected_, poolHolder, [&](CardAnime& card, ui::Widget& holder) {
    MakeCollectedCard(card, holder, collectedCard, cardTiming, kind, std::to_string(kind.configID), caption(kind));
  });
}

// Clears the texture rectangle too, so a region set for the former texture is not applied to the
// new one.
void BoxManager::GetImg(ui::Image& img, const std::string& value) {
  img.style().texture = value;
  img.style().textureRect.reset();
}

void BoxManager::SetCardToPool(std::int32_t ID) {
  CardAnime& card = GetCard(ID);
  ShowAtRest(card.card);
  card.PlayIdleAni();
}

BoxRollRest BoxManager::rest() const {
  BoxRollRest owed{coinWaitToAdd, {}};
  // After 2 of 9 reveals the counter is 7, so entries 0 to 6 are still owed.
  const auto hidden = static_cast<std::size_t>(std::max<std::int32_t>(cardWaitToShow, 0));
  owed.configIDs.assign(CardNumsList.begin(), CardNumsList.begin() + static_cast<std::ptrdiff_t>(hidden));
  return owed;
}

// The swap is a single step: the replacement's own skin level is not looked at.
std::size_t BoxManager::shownPosition(std::size_t position) const {
  const EditBoxData& kind = table()[position];
  if (kind.isCoins() || SkinLevel(kind.type) != kTopSkinLevel) return position;
  return static_cast<std::size_t>(kind.replaceID - 1);
}

void BoxManager::grant(const EditBoxData& kind) {
  if (kind.isCoins()) {
    // Checked tables pay far less, but a rest read back from the save may already be near the top.
    const std::int64_t sum = std::int64_t{coinWaitToAdd} + kind.number;
    coinWaitToAdd = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
  } else if (SkinManager* skins = SkinManager::Instance) {
    skins->AddItem(kind.type, 1);
  }
}

void BoxManager::grantRest(const BoxRollRest& owed, const char* why) {
  coinWaitToAdd = owed.coins;
  const std::span<const EditBoxData> kinds = table();
  // Revealed from the last drawn to the first, as the reveal would have.
  for (auto id = owed.configIDs.rbegin(); id != owed.configIDs.rend(); ++id) {
    // Saved ids may not fit the present table, so each is checked before it is used as an index.
    if (*id < 1 || static_cast<std::size_t>(*id) > kinds.size()) {
      log::warn("box: card {} of the saved roll is not in the box table; skipped", *id);
      continue;
    }
    grant(kinds[shownPosition(static_cast<std::size_t>(*id - 1))]);
  }
  log::info("box: {}: granting {} unrevealed cards and {} coins", why, owed.configIDs.size(), coinWaitToAdd);
  // With the counter and the flag cleared, a later quit or roll does not settle the same cards
  // again.
  cardWaitToShow = 0;
  revealing_ = false;
  saveRest(false);
  if (coinWaitToAdd != 0) {
    if (CoinsManager* coins = CoinsManager::Instance) coins->AddCoins(coinWaitToAdd);
  }
  coinWaitToAdd = 0;
}

void BoxManager::saveRest(bool owed) {
  Store& store = SavedState::store();
  // The record exists only while something is owed; removing it is what marks a roll as settled.
  if (owed) store.setString(keys::BoxRollRest.name, WriteRollRest(rest()));
  else store.remove(keys::BoxRollRest.name);
}

std::string BoxManager::caption(const EditBoxData& kind) const {
  if (kind.isCoins()) return fmt::format("+{}", kind.number);
  const auto& skins = SkinCatalogue();
  // A negative type turns into a huge unsigned value, so the bounds check below catches it and the
  // caption is empty.
  const auto skin = static_cast<std::size_t>(kind.type);
  return skin < skins.size() ? skins[skin].skinName : std::string();
}

}  // namespace vt
