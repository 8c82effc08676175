#pragma once
// On X, opening the display's input method reads the locale's compose table (thousands of key
// sequences that make typed characters, 15 to 20 ms at every launch here). The game takes no typed
// text, only keys, so a window may open without it.
#include <optional>
#include <string>

namespace vt {

class ComposeTableSkipped {
 public:
  /// From now on a window that opens reads an empty compose table. The environment is changed:
  /// make this only while no other thread reads it.
  ComposeTableSkipped();
  /// Puts the user's compose table back for what starts later (a browser); the same care applies.
  ~ComposeTableSkipped();
  ComposeTableSkipped(const ComposeTableSkipped&) = delete;
  ComposeTableSkipped& operator=(const ComposeTableSkipped&) = delete;

 private:
  /// The variable as the user had it, if at all.
  std::optional<std::string> users_;
};

}  // namespace vt
