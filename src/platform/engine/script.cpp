#include "platform/engine/script.hpp"

#include "platform/base/bounded_file.hpp"
#include "platform/base/decimal_text.hpp"
#include "platform/engine/key_press.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

namespace vt {
namespace {

// Splits at runs of white space. That includes the carriage return of a Windows line end, so no
// word carries one, and it means an argument cannot contain a space.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// `text` fit for a message: bytes that are not printable ASCII as \xNN.
std::string printable(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Without the unsigned step, a byte such as 0xe9 could be negative and would print as a minus
    // sign and another number.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += fmt::format("\\x{:02x}", byte);
    }
  }
  return out;
}

double number(const std::string& word, const std::string& where, const char* what) {
  double value = 0;
  const auto [end, ec] = readDecimal(word, value);
  // The whole word must be used up, so "5s" is refused although it starts with a number; infinity
  // and NaN are refused too.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw ScriptError(fmt::format("{}: expected {} but found \"{}\"", where, what, printable(word)));
  }
  return value;
}

double seconds(const std::string& word, const std::string& where) {
  const double value = number(word, where, "seconds");
  // Both ends are allowed: "wait 0" is valid and later runs no frames.
  if (value < 0 || value > kMaxScriptSeconds) {
    throw ScriptError(fmt::format("{}: seconds are 0 to {}, not \"{}\"", where, kMaxScriptSeconds, printable(word)));
  }
  return value;
}

// A place in window pixels; past the largest window it would be no place (or infinite as a float).
float pixelPosition(const std::string& word, const std::string& where, const char* what) {
  const double value = number(word, where, what);
  // Fractions and negative places pass, so a tap can be aimed outside the window. The test is made
  // on the double, before it is narrowed.
  if (std::abs(value) > 16384) {
    throw ScriptError(
        fmt::format("{}: expected {} (from -16384 to 16384) but found \"{}\"", where, what, printable(word)));
  }
  return static_cast<float>(value);
}

int pixelCount(const std::string& word, const std::string& where, const char* what) {
  const double value = number(word, where, what);
  // Wholeness is judged by value, so 640.5 is refused. The range is tested before the cast below,
  // which is undefined for a double that does not fit an int.
  if (value != std::floor(value) || value < 1 || value > 16384) {
    throw ScriptError(
        fmt::format("{}: expected {} (a whole number from 1 to 16384) but found \"{}\"", where, what, printable(word)));
  }
  return static_cast<int>(value);
}

}  // namespace

std::vector<ScriptCommand> parseScript(const std::string& text, const std::string& source) {
  std::vector<ScriptCommand> commands;
  // Editors on some systems put a byte-order mark in front of UTF-8.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto w = words(line);
    if (w.empty()) continue;
    const std::string where = fmt::format("{}:{}", source, lineNumber);
    auto expectArgs = [&](std::size_t n, std::string_view usage) {
      if (w.size() != n + 1) throw ScriptError(fmt::format("{}: usage: {}", where, usage));
    };
    ScriptCommand c;
    c.line = lineNumber;
    const std::string& verb = w[0];
    if (verb == "wait" || verb == "background") {
      expectArgs(1, verb == "wait" ? "wait SECONDS" : "background SECONDS");
      c.kind = verb == "wait" ? ScriptCommand::Kind::Wait : ScriptCommand::Kind::Background;
      c.seconds = seconds(w[1], where);
    } else if (verb == "tap") {
      if (w.size() != 3 && w.size() != 4) throw ScriptError(fmt::format("{}: usage: tap X Y [HOLD]", where));
      c.kind = ScriptCommand::Kind::Tap;
      c.x = pixelPosition(w[1], where, "a pixel x");
      c.y = pixelPosition(w[2], where, "a pixel y");
      c.seconds = w.size() == 4 ? seconds(w[3], where) : kDefaultTapHold;
    } else if (verb == "drag") {
      expectArgs(5, "drag X1 Y1 X2 Y2 SECONDS");
      c.kind = ScriptCommand::Kind::Drag;
      c.x = pixelPosition(w[1], where, "a pixel x");
      c.y = pixelPosition(w[2], where, "a pixel y");
      c.x2 = pixelPosition(w[3], where, "a pixel x");
      c.y2 = pixelPosition(w[4], where, "a pixel y");
      c.seconds = seconds(w[5], where);
    } else if (verb == "click" || verb == "key" || verb == "pad" || verb == "screenshot" || verb == "ui") {
      using Kind = ScriptCommand::Kind;
      const bool file = verb == "screenshot" || verb == "ui";
      expectArgs(1, fmt::format("{} {}", verb, file ? "FILE" : "NAME"));
      c.kind = verb == "click" ? Kind::Click
               : verb == "key" ? Kind::Key
               : verb == "pad" ? Kind::Pad
               : verb == "ui"  ? Kind::Ui
                               : Kind::Screenshot;
      c.text = w[1];
      if (c.kind == Kind::Key && !parseKeyPress(c.text)) {
        throw ScriptError(fmt::format("{}: no key called \"{}\" (SDL's key names: space, escape, return, tab, …)", where, c.text));
      }
      if (c.kind == Kind::Pad && !parsePadButton(c.text)) {
        throw ScriptError(fmt::format("{}: no controller button called \"{}\" (a, b, x, y, dpup, dpdown, dpleft, dpright, …)", where, c.text));
      }
    } else if (verb == "resize") {
      expectArgs(2, "resize W H");
      c.kind = ScriptCommand::Kind::Resize;
      c.width = pixelCount(w[1], where, "a width in pixels");
      c.height = pixelCount(w[2], where, "a height in pixels");
    } else if (verb == "quit") {
      expectArgs(0, "quit");
      c.kind = ScriptCommand::Kind::Quit;
    } else {
      throw ScriptError(fmt::format("{}: unknown command \"{}\"", where, printable(verb)));
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

std::vector<ScriptCommand> loadScript(const std::filesystem::path& file) {
  const BoundedFile text = readBoundedFile(file);
  if (text.outcome == BoundedFile::Outcome::CannotOpen) {
    throw ScriptError(fmt::format("{}: cannot read the script", file.string()));
  }
  if (!text.read()) throw ScriptError(fmt::format("{}: the script {}", file.string(), text.reason()));
  return parseScript(text.content, file.string());
}

}  // namespace vt
