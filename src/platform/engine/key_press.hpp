#pragma once
// One key or game controller button going down, as the game hears it: SDL's name for it and the
// modifiers held. The window makes them from SDL events, a script from its `key` and `pad` lines.
//
//   script text      press
//   space, Escape    the key, names as SDL writes them (any case)
//   shift+tab        Tab with Shift held; alt+, ctrl+ likewise, in any order
//   a, dpup (pad)    a controller button, SDL's game controller names
#include <optional>
#include <string>
#include <string_view>

namespace vt {

struct KeyPress {
  enum class Device { Keyboard, Pad };
  /// A keyboard key or a game controller button.
  Device device = Device::Keyboard;
  /// SDL's name: a key's ("Escape", "Tab", "Return", "Space") or a button's ("a", "dpup").
  std::string name;
  /// Shift held (keys only).
  bool shift = false;
  /// Alt held (keys only).
  bool alt = false;
  /// Ctrl held (keys only).
  bool ctrl = false;

  /// F11 or Alt+Enter, which the window takes for itself.
  bool togglesFullscreen() const;
  /// How a log line writes it: "Shift+Tab", "pad a".
  std::string text() const;
  bool operator==(const KeyPress&) const = default;
};

/// A key as a script writes it, its name put the way SDL writes it; nothing for an unknown key.
std::optional<KeyPress> parseKeyPress(std::string_view text);
/// A controller button by SDL's name ("a", "b", "dpup", …); nothing for an unknown one.
std::optional<KeyPress> parsePadButton(std::string_view text);

}  // namespace vt
