#pragma once
// The window kit: one call builds a modal window from its [ui.NAME] table, with the parts every
// window shares already wired together:
//
//   root      a full-screen group named after the manager's class, hidden until shown, so a
//             script presses its buttons as `click Class.Operation`
//   backdrop  the black veil behind the window; it takes the taps the window lets fall
//   panel     the window's body, sliding in from the left and out to the right
//   title     a text key at the top of the panel (optional)
//   close     a button named "UIHide" that calls the manager's close operation; the window
//             animation shows it once the backdrop has faded in
//
// The table names each part's box (`panel` is required; `backdrop`, `title`, `close` and
// `close_icon` fall back to the window looks of [ui.look]) and may set `anime_duration`.
// Showing and hiding a ModalWindow also does what the window does with the touch gate.
//
// Adding a window takes its manager, its layout builder (which calls BuildModalWindow and fills
// `content()`) and its table; nothing else.
#include <functional>
#include <string>

#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/widget.hpp"

namespace vt {

class Component;
class UiSheet;
class WindowAnimeManager;

/// What a window does with the match's touch gate.
enum class WindowGate {
  /// Leaves it alone (windows opened only over the main screen or the result screen).
  Untouched,
  /// Closed while the window is open, opened when it closes.
  ClosedWhileOpen,
  /// Closed while open; opened on closing only when the main screen is not up.
  ClosedWhileOpenUnlessMainScreen,
};

struct ModalWindowDef {
  /// The manager's class; the window's root carries this name.
  std::string className;
  /// The window's table under [ui].
  std::string table;
  /// Text key of the title; empty for a window without one.
  std::string titleKey;
  /// What the window does with the touch gate.
  WindowGate gate = WindowGate::ClosedWhileOpen;
  /// The close button's operation (the manager's UIHide); without one the window has no close
  /// button.
  std::function<void()> onClose;
  /// Whether a second panel (`cell` in the table) slides with the first.
  bool cellPanel = false;
};

/// A window built by the kit, held by its manager.
class ModalWindow {
 public:
  ModalWindow() = default;

  /// Shows the root, closes the gate when the window does and plays the opening animation.
  void Show();
  /// Plays the closing animation (which hides the root at its end) and opens the gate as the
  /// window does.
  void Hide();
  /// True while the root is shown (opening, open or closing).
  bool IsShown() const;

  /// The full-screen root (the animation's MainUI).
  ui::Group* root() const { return root_.get(); }
  /// The panel that slides (WindowUI); window contents go here.
  ui::Image* content() const { return panel_.get(); }
  /// The second sliding panel (CellUI), when the window has one.
  ui::Group* cell() const { return cell_.get(); }
  /// The title label, when the window has one.
  ui::Label* title() const { return title_.get(); }
  /// The close button, when the window has one.
  ui::Button* closeButton() const { return close_.get(); }
  /// The animation on the manager's object.
  WindowAnimeManager* anime() const { return anime_; }

 private:
  friend ModalWindow BuildModalWindow(ui::Widget&, const UiSheet&, Component&, const ModalWindowDef&);

  ui::Ref<ui::Group> root_;
  ui::Ref<ui::Image> backdrop_;
  ui::Ref<ui::Image> panel_;
  ui::Ref<ui::Group> cell_;
  ui::Ref<ui::Label> title_;
  ui::Ref<ui::Button> close_;
  WindowAnimeManager* anime_ = nullptr;
  const Component* manager_ = nullptr;
  WindowGate gate_ = WindowGate::Untouched;
};

/// Builds the window described by `def` and [ui.`def.table`] under `canvasRoot`, hidden, and
/// adds its WindowAnimeManager to `manager`'s object. Throws ConfigError for a bad table.
ModalWindow BuildModalWindow(ui::Widget& canvasRoot, const UiSheet& sheet, Component& manager,
                             const ModalWindowDef& def);

}  // namespace vt
