#pragma once
// The player's skins and the skin screen: which skin is in use, the level and pieces of each (a
// mirror of the saved state, rebuilt after every change), the two ways pieces are handed out or
// taken, and the window with its carousel that unlocks, upgrades and chooses skins.
#include "core/skins/edit_skin_data.hpp"
#include "core/registered.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/model_view.hpp"
#include "platform/ui/progress_bar.hpp"
#include "window_kit/modal_window.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vt {

class SkinManager : public Registered<SkinManager> {
 public:
  /// The one skin manager, registered when it is created and cleared when it goes.
  static inline SkinManager* Instance = nullptr;

  /// skinID of the chosen skin.
  std::string SkinTheme;
  /// Skin index of the chosen skin; the match reads this one.
  std::int32_t SkinThemeConfig = 0;
  /// Level of every skin (0 locked, 1 to 3 owned), by skin index.
  std::vector<std::int32_t> chrLevel;
  /// Pieces held of every skin, by skin index.
  std::vector<std::int32_t> chrItem;
  /// Icon texture (by resource name) of every skin, by skin index.
  std::vector<std::string> iconTextureList;
  /// Skin index shown in the skin screen's carousel.
  std::int32_t CenterNum = 0;

  /// The layer of the display models, which the world's camera leaves out.
  static constexpr int kDisplayLayer = 5;

  // The skin screen, set by its layout; a scene without it keeps only the data side.
  /// The window (its root is SkinUI).
  ModalWindow SkinUI;
  /// Root of the carousel in the scene; active while the window is open.
  GameObject* skinObj = nullptr;
  /// Parent of the carousel cells, one per skin in catalogue order.
  GameObject* skinHolder = nullptr;
  /// Holds the models SetModeList makes once per run.
  GameObject* modelHolder = nullptr;
  /// The models made under modelHolder.
  std::vector<GameObject*> modelList;
  /// The cell template: a ChrModelCell with its three holders.
  ObjectTemplate cellTemplate;
  /// Shows the current cell's models; white, or black while the skin is locked.
  ui::Ref<ui::ModelView> SkinImg;
  /// The skin's name, or "?".
  ui::Ref<ui::Label> skinName;
  /// The coin price group and its label.
  ui::WidgetRef priceUI;
  ui::Ref<ui::Label> priceText;
  /// Piece progress: the bar (held / needed), its label "3/10" and the skin's icon beside it.
  ui::Ref<ui::ProgressBar> Slider;
  ui::Ref<ui::Label> itemNum;
  ui::Ref<ui::Image> itemicon;
  /// The skin's icon on the unlock-with-pieces control.
  ui::Ref<ui::Image> btnitemicon;
  /// The controls, each calling the operation it is named after.
  ui::Ref<ui::Button> unlockBtn_coin;
  ui::Ref<ui::Button> unlockBtn_puzzle;
  ui::Ref<ui::Button> upGradeBtn;
  ui::Ref<ui::Button> useBtn;
  ui::Ref<ui::Button> addBtn;
  ui::Ref<ui::Button> rewardBtn;
  /// Under the video button: the piece it gives.
  ui::Ref<ui::Label> rewardText;
  /// "MAX" where the piece bar stands, for a skin at the top level.
  ui::WidgetRef maxUI;

  /// One cell of the skin list: the skin's icon (a silhouette while locked), its price or "MAX",
  /// and the mark of the skin in view.
  struct SkinListCell {
    ui::Ref<ui::Image> icon;
    ui::Ref<ui::Label> caption;
    ui::WidgetRef priceIcon;
    ui::WidgetRef mark;
  };
  /// Every skin at once over the carousel, so any is one tap away; hidden until asked for.
  ui::WidgetRef skinList;
  std::vector<SkinListCell> skinListCells;
  /// Icons the list shows a frame more, from the first cell on: each is drawn from its model the
  /// first time, so a whole catalogue at once would hold one frame up for a tenth of a second.
  int listIconsPerFrame = 3;

  SkinManager() : Registered(Instance, this) {}
  /// Reads the chosen skin, sets up a new player, mirrors the saved data, builds the carousel.
  void start() override;
  /// Shows the skin list's next icons while it is open.
  void update() override;

  /// Rebuilds chrLevel and chrItem from the saved state, in catalogue order.
  void GetPlayerData();
  /// Adds `addNum` pieces to skin `systemItemID`, stores the count, mirrors, refreshes the screen.
  void AddItem(std::int32_t systemItemID, std::int32_t addNum);
  /// Takes `systemitemNum` pieces from skin `systemItemID`, stores the count and mirrors.
  void RemoveItem(std::int32_t systemItemID, std::int32_t systemitemNum);
  /// Rebuilds iconTextureList from the catalogue's icon names.
  void GetImg();
  /// Gives a fresh install the first skin at level 1 and makes it the chosen one.
  void NewPlayer();
  /// Makes one carousel cell per skin and the models kept under modelHolder.
  void SetModeList();
  /// A copy of the cell template under skinHolder, named `modelName`.
  GameObject* NewChrCell(const std::string& modelName);
  /// A copy of the model template `modelName` under modelHolder.
  GameObject* NewModel(const std::string& modelName);

  // The skin screen.
  /// Opens the window on the skin at CenterNum.
  void UIShow();
  /// Closes the window and hides the carousel.
  void UIHide();
  /// Next skin, wrapping to the first.
  void CarNumUp();
  /// Previous skin, wrapping to the last.
  void CarNumDown();
  /// Shows the carousel with only the cell at CenterNum.
  void SetSkinsUIList();
  /// Rewrites every widget from the stored data of the skin at CenterNum.
  void SetUIDetail();
  /// Unlocks the skin shown with coins.
  void UnlockCoins();
  /// Unlocks the skin shown with its pieces.
  void UnlockPuzzle();
  /// Raises the skin shown one level with its pieces.
  void UpGradeButton();
  /// Makes the skin shown the chosen one.
  void UseButton();
  /// Plays the skin-piece video.
  void ShowRewardVedio();
  /// A video has loaded: an open skin screen offers it at once.
  void VideoLoaded();
  /// The video's reward: one piece of the skin shown when it arrives.
  void RewardItem();
  /// Closes the window and opens the card box.
  void BuyItem();
  /// Opens the list of every skin over the carousel.
  void ShowSkinList();
  /// Closes the skin list.
  void HideSkinList();
  /// Moves the carousel straight to skin `index` and closes the skin list; the list's cells call it.
  void JumpTo(std::int32_t index);
  /// Rewrites every cell of the skin list from the stored data.
  void SetSkinList();

  /// The catalogue entry of the chosen skin; nullptr when the catalogue is empty.
  const EditSkinData* SkinInUse() const;
  /// The level of the chosen skin; 0 when the catalogue is empty.
  std::int32_t LevelInUse() const;

 private:
  bool validSkin(std::int32_t index, const char* operation) const;
  /// Cells of the open list whose icon is shown.
  std::size_t listIconsShown_ = 0;
  /// What both unlocks do once paid: level 1 stored, the screen, the sound, mission 2, "Uplock".
  void finishUnlock(const EditSkinData& skin);
};

/// The top level of a skin.
inline constexpr std::int32_t kSkinTopLevel = 3;
/// Pieces `skin` needs for its next step from `level`; 0 at the top.
std::int32_t PiecesNeeded(const EditSkinData& skin, std::int32_t level);

/// The catalogue the skin manager works on: SkinData's list, or an empty one without SkinData.
const std::vector<EditSkinData>& SkinCatalogue();

}  // namespace vt
