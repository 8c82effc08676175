#pragma once
// The settings window: the sound and music toggles (their state survives restarts), the way to
// the language window and the rate prompt, and the maker's pages outside the game.
//
// Each toggle has two looks as its children: child 0 while on, child 1 while off. The stored
// toggles are applied once when the manager starts, so they hold even if the window never opens.
// A page whose address is empty has no button.
#include <string>

#include "core/registered.hpp"
#include "platform/ui/widget.hpp"
#include "window_kit/modal_window.hpp"

namespace vt {

namespace services {
class AddressOpener;
}

class SettingManager : public Registered<SettingManager> {
 public:
  /// The live SettingManager, or null while the scene has none.
  static inline SettingManager* Instance = nullptr;

  /// The window (UI), with its close control.
  ModalWindow UI;
  /// The sound toggle: child 0 the look for on, child 1 for off.
  ui::WidgetRef buttonSound;
  /// The music toggle, with the same two children.
  ui::WidgetRef buttonMusic;
  /// The maker's home page; empty for none.
  std::string homePage;
  /// The maker's page on Facebook; empty for none.
  std::string facebookPage;
  /// The maker's page on Twitter; empty for none.
  std::string twitterPage;
  /// Where pages are opened; null: they are only logged.
  services::AddressOpener* opener = nullptr;

  explicit SettingManager(services::AddressOpener* addresses = nullptr)
      : Registered(Instance, this), opener(addresses) {}
  /// Applies the stored toggles.
  void start() override;

  /// Opens the window and closes the touch gate.
  virtual void UIShow();
  /// Closes it; the gate opens again unless the main screen is up.
  void UIHide();
  /// Applies the stored "Sound" to the effects and the toggle's looks.
  void SetBtnSound();
  /// Applies the stored "Music" to the music and the toggle's looks.
  void SetBtnMusic();
  /// Flips sound on or off and stores it.
  void TurnSound();
  /// Flips music on or off and stores it.
  void TurnMusic();
  /// Closes the window for the rate prompt.
  void OpenRate();
  /// Closes the window for the language window.
  void OpenTrans();
  /// The maker's home page.
  void Velmo();
  /// The maker's Facebook page.
  void Facebook();
  /// The maker's Twitter page.
  void Twitter();
  /// Bound to no button: the game offers no invitations.
  void invite() {}

 private:
  void openPage(const std::string& address, const char* operation);
};

}  // namespace vt
