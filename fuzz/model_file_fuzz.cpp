// A character model file: any text is built into a model or refused with a ModelError.
#include "fuzz_support.hpp"
#include "platform/render/model_loader.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    vt::render::loadModel(vt::fuzz::scratchFile("Tester.toml", vt::fuzz::asText(data, size)));
  } catch (const vt::render::ModelError&) {
  }
  return 0;
}
