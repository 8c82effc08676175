// A headless script: any text is read into commands or refused with a ScriptError, and what is
// read can be run (durations finite and bounded, sizes in pixels).
#include "fuzz_support.hpp"
#include "platform/engine/script.hpp"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    for (const vt::ScriptCommand& c : vt::parseScript(std::string(vt::fuzz::asText(data, size)), "s.txt")) {
      if (!std::isfinite(c.seconds) || c.seconds < 0 || c.seconds > vt::kMaxScriptSeconds) std::abort();
      if (!std::isfinite(c.x) || !std::isfinite(c.y)) std::abort();
    }
  } catch (const vt::ScriptError&) {
  }
  return 0;
}
