#pragma once
// The rate prompt: opened by hand (main screen, settings) and by its pass counter, which opens it
// on every 16th counted pass while the automatic rule is live. Rating or "never" ends the rule.
//
// The rule counts only while "FirstOpen" is 0; the daily panel sets it on the first launch, so
// in the game as it ships the prompt never opens by itself.
#include <string>
#include <string_view>

#include "core/registered.hpp"
#include "platform/ui/widget.hpp"
#include "window_kit/modal_window.hpp"

namespace vt {

namespace services {
class AddressOpener;
}

class RateUsManger : public Registered<RateUsManger> {
 public:
  /// The live RateUsManger, or null while the scene has none.
  static inline RateUsManger* instance = nullptr;

  /// The game's package, whose store page the rate button opens.
  static constexpr std::string_view kPackageId = "com.velmo.voltrane";
  /// Passes counted silently before the prompt opens by itself.
  static constexpr int kPassesBeforeShow = 15;

  /// The window (RateUI), with its close control.
  ModalWindow RateUI;
  /// The never-again button; shown only when the window opened by itself.
  ui::WidgetRef NeverBtn;
  /// The store page of the game.
  std::string Link;
  /// Where Link is opened; null: it is only logged.
  services::AddressOpener* opener = nullptr;

  explicit RateUsManger(services::AddressOpener* addresses = nullptr) : Registered(instance, this), opener(addresses) {}

  /// The store's app page `page` with its "id" set to the package id.
  static std::string StoreLink(std::string_view page);

  /// Opens the prompt and closes the touch gate.
  virtual void RateUIShow();
  /// Counts a pass and opens the prompt when it is due.
  virtual void RateUIAutoShow();
  /// Closes the prompt; the gate opens again unless the main screen is up.
  void RateUIHide();
  /// Never opens by itself again, and closes.
  void NeverShow();
  /// Opens the store page and never opens by itself again; the window stays.
  void OpenUrl();
};

}  // namespace vt
