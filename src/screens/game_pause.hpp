#pragma once
// The pause of a match, for players with no Escape key: the HUD's pause button stops the match's
// clock and lays a card over the field with the way back into the match and the way home.
//
// It does not slide in as the other windows do: their animation runs on the match's clock, which
// the pause stops.
#include "core/registered.hpp"
#include "platform/ui/widget.hpp"

namespace vt {

class GamePause : public Registered<GamePause> {
 public:
  /// The one pause, registered when it is created.
  static inline GamePause* Instance = nullptr;

  /// The pause's root; shown exactly while the match is paused.
  ui::WidgetRef pauseUI;

  GamePause() : Registered(Instance, this) {}
  /// Keeps the clock stopped while paused when the game returns from the background.
  void onApplicationPause(bool paused) override;

  /// Stops the match's clock, closes the touch gate and shows the card.
  void UIShow();
  /// The resume button: the card goes, the clock runs again and the gate opens.
  void UIHide();
  /// The home button: leaves the match for the main screen, at the level it was.
  void BtnHome();
  /// True while paused.
  bool isShown() const;

 private:
  void release();
};

}  // namespace vt
