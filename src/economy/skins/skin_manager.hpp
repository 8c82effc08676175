#pragma once
// The player's skins: which one is in use, the level and pieces of each (a mirror of the saved
// state, rebuilt after every change), and the two ways pieces are handed out or taken.
// The skin screen's widgets join this class later; until then its refreshes are hooks.
#include "economy/skins/edit_skin_data.hpp"
#include "core/registered.hpp"

#include <cstdint>
#include <functional>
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
  /// Icon resource of every skin, by skin index (the textures come with the skin screen).
  std::vector<std::string> iconTextureList;
  /// Skin index shown in the skin screen's carousel.
  std::int32_t CenterNum = 0;

  /// The skin screen's refresh; skipped while there is no skin screen.
  std::function<void()> onSetUIDetail;
  /// Builds the carousel cells and models; skipped while there is no skin screen.
  std::function<void()> onSetModeList;

  SkinManager() : Registered(Instance, this) {}
  /// Reads the chosen skin, sets up a new player, mirrors the saved data, builds the carousel.
  void start() override;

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
  /// The skin screen's refresh (through onSetUIDetail).
  void SetUIDetail();
  /// The carousel build (through onSetModeList).
  void SetModeList();

  /// The catalogue entry of the chosen skin; nullptr when the catalogue is empty.
  const EditSkinData* SkinInUse() const;
  /// The level of the chosen skin; 0 when the catalogue is empty.
  std::int32_t LevelInUse() const;

 private:
  bool validSkin(std::int32_t index, const char* operation) const;
};

/// The catalogue the skin manager works on: SkinData's list, or an empty one without SkinData.
const std::vector<EditSkinData>& SkinCatalogue();

}  // namespace vt
