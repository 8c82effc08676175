#pragma once
// Scripts for headless runs: one command a line, `#` starts a comment.
//
//   wait SECONDS        run frames for that long
//   tap X Y             a press at window pixels (origin top left)
//   click NAME          press the visible UI button whose object is named NAME
//   key NAME            a key press (F11, Escape, …)
//   screenshot FILE     save the current frame as a PNG
//   background SECONDS  the application is paused that long, then resumes
//   quit                quit the game
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt {

struct ScriptCommand {
  enum class Kind { Wait, Tap, Click, Key, Screenshot, Background, Quit };
  Kind kind = Kind::Wait;
  double seconds = 0;
  float x = 0, y = 0;
  std::string text;
  int line = 0;
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Parses a script; `source` names it in error messages ("FILE:LINE: what was wrong").
std::vector<ScriptCommand> parseScript(const std::string& text, const std::string& source);
std::vector<ScriptCommand> loadScript(const std::filesystem::path& file);

}  // namespace vt
