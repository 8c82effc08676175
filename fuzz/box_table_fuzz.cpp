// The card box table: any text is read whole or refused with a BoxTableError.
#include "economy/box/box_table_text.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vt::TableText text;
  text.name = "box.tsv";
  text.content = std::string(vt::fuzz::asText(data, size));
  try {
    vt::ReadBoxTable(text, 6);
  } catch (const vt::BoxTableError&) {
  }
  return 0;
}
