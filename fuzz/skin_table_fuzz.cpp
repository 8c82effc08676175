// The skin catalogue: any text gives the rows before the first bad one and says where it stopped.
#include "core/skins/skin_catalogue_text.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vt::ParseSkinCatalogue(vt::fuzz::asText(data, size));
  return 0;
}
