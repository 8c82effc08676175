#pragma once
// Scripts for headless runs: one command a line, `#` starts a comment.
//
//   wait SECONDS        run frames for that long
//   tap X Y [HOLD]      a press at window pixels (origin top left), held HOLD seconds (default 0.08)
//   drag X1 Y1 X2 Y2 S  a press that goes down at X1 Y1 and moves to X2 Y2 in S seconds, then comes up
//   click NAME          tap the part of the shown UI button NAME (or Class.Operation, see
//                       ui/shown_widgets.hpp) that nothing covers; a covered one fails the run
//   key NAME            a key press by SDL's name (space, escape, return, tab, F11, …), with
//                       shift+, alt+ or ctrl+ in front for a key held with it (shift+tab)
//   pad NAME            a game controller button by SDL's name (a, b, dpup, dpdown, dpleft, …)
//   screenshot FILE     save the current frame as a PNG
//   ui FILE             write every shown widget, one JSON object a line (engine/ui_dump.hpp)
//   resize W H          the window (headless: the drawing) becomes W x H, as when the player resizes it
//   background SECONDS  the application is paused that long, then resumes
//   quit                quit the game
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt {

/// How long a tap is held unless the script says: about a player's quick tap.
inline constexpr double kDefaultTapHold = 0.08;

/// The longest wait or background a script may ask for, in seconds (a day).
inline constexpr double kMaxScriptSeconds = 86400;

struct ScriptCommand {
  enum class Kind { Wait, Tap, Drag, Click, Key, Pad, Screenshot, Ui, Resize, Background, Quit };
  /// The command.
  Kind kind = Kind::Wait;
  /// Wait and Background: how long; Tap: how long it is held; Drag: how long it takes.
  double seconds = 0;
  /// Tap: where, in window pixels; Drag: where it starts.
  float x = 0, y = 0;
  /// Drag: where it ends.
  float x2 = 0, y2 = 0;
  /// Resize: the new size in window pixels.
  int width = 0, height = 0;
  /// Click, Key, Pad: the name as written; Screenshot, Ui: the file.
  std::string text;
  /// Line in the script, for messages.
  int line = 0;
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Parses a script; `source` names it in error messages ("FILE:LINE: what was wrong"). A
/// byte-order mark in front is skipped; what a message quotes of the script is escaped.
std::vector<ScriptCommand> parseScript(const std::string& text, const std::string& source);
std::vector<ScriptCommand> loadScript(const std::filesystem::path& file);

}  // namespace vt
