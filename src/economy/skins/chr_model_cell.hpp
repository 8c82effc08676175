#pragma once
// One cell of the skin screen's carousel: the stand of one skin, with up to three models side by
// side. Models are made when the cell is shown, as many as the skin's level allows, and stay.
#include "platform/scene/component.hpp"

#include <cstdint>
#include <string>

namespace vt {

class GameObject;

class ChrModelCell : public Component {
 public:
  /// Skin index of the cell's skin.
  std::int32_t ListID = 0;
  /// Model resources of the skin's three models; empty until the cell is set up.
  std::string mode1, mode2, mode3;
  /// The skin's level as last read.
  std::int32_t unlocked = 0;
  /// Where the three models stand, set in the cell template.
  GameObject* holder1 = nullptr;
  GameObject* holder2 = nullptr;
  GameObject* holder3 = nullptr;
  /// The models made for the three holders.
  GameObject* chr1 = nullptr;
  GameObject* chr2 = nullptr;
  GameObject* chr3 = nullptr;

  /// Shown: reads the skin's level and makes the models it allows.
  void onEnable() override;
  /// Makes the models that `unlocked` allows and that are not there yet.
  void SetChrModel();
  /// A display model of `modelName` standing in `holder`: no match behaviour, tag "Untagged".
  GameObject* NewModel(const std::string& modelName, GameObject* holder);
};

}  // namespace vt
