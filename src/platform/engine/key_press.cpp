/*
 * Turns key and button names from scripts into KeyPress values, and those into log text. Both
 * parsers look the name up in SDL and then store SDL's own name for what was found, so "ESCAPE"
 * and "escape" give equal presses and exact comparisons of names work.
 */
#include "platform/engine/key_press.hpp"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace vt {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  // The character is taken as unsigned because tolower is undefined for negative values, which
  // bytes beyond ASCII can be.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

/// Takes `prefix` off the front of `text` (any case); true when it was there.
bool takePrefix(std::string_view& text, std::string_view prefix) {
  // `prefix` must be lower case, as only `text` is lowered. Text that is nothing but the prefix is
  // left alone, so there is something to look up as the name.
  if (text.size() <= prefix.size() || lower(text.substr(0, prefix.size())) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

bool KeyPress::togglesFullscreen() const {
  if (device != Device::Keyboard) return false;
  return name == "F11" || (alt && (name == "Return" || name == "Keypad Enter"));
}

std::string KeyPress::text() const {
  if (device == Device::Pad) return "pad " + name;
  std::string out;
  if (ctrl) out += "Ctrl+";
  if (alt) out += "Alt+";
  if (shift) out += "Shift+";
  return out + name;
}

std::optional<KeyPress> parseKeyPress(std::string_view text) {
  KeyPress press;
  // Repeats until a pass takes nothing, which allows any order: "ctrl+shift+tab" loses "ctrl+" in
  // the first pass and "shift+" in the second, and the third ends the loop with "tab" left.
  for (bool found = true; found;) {
    found = false;
    if (takePrefix(text, "shift+")) found = press.shift = true;
    if (takePrefix(text, "alt+")) found = press.alt = true;
    if (takePrefix(text, "ctrl+")) found = press.ctrl = true;
  }
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string name(text);
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  if (key == SDLK_UNKNOWN) return std::nullopt;
  press.name = SDL_GetKeyName(key);
  if (press.name.empty()) return std::nullopt;
  return press;
}

std::optional<KeyPress> parsePadButton(std::string_view text) {
  const std::string name = lower(text);
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
  if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
  const char* canonical = SDL_GameControllerGetStringForButton(button);
  if (!canonical) return std::nullopt;
  return KeyPress{.device = KeyPress::Device::Pad, .name = canonical};
}

}  // namespace vt
