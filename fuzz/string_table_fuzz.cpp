// strings.tsv: any text is read into a table or refused with a TableError.
#include "fuzz_support.hpp"
#include "platform/text/string_table.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    vt::text::parseStringTable(vt::fuzz::asText(data, size), "strings.tsv");
  } catch (const vt::text::TableError&) {
  }
  return 0;
}
