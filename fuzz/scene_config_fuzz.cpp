// scene.toml: any text is read into the match's settings or refused with a ConfigError.
#include "core/match/scene_config.hpp"
#include "fuzz_support.hpp"
#include "platform/engine/config_reader.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    vt::ReadMatchConfig(vt::ConfigReader::parse(vt::fuzz::asText(data, size), "scene.toml"));
  } catch (const vt::ConfigError&) {
  }
  return 0;
}
