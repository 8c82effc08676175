// The save loader on any bytes: opening mends or moves aside what it cannot use, inspecting
// changes nothing, and every int the game reads stays inside its key's range.
#include "core/saved_keys.hpp"
#include "fuzz_support.hpp"
#include "platform/store/save_file.hpp"
#include "platform/store/store.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = vt::fuzz::scratchFile(vt::Store::kSaveFileName, vt::fuzz::asText(data, size));
  const vt::SaveFile::OpenResult looked = vt::SaveFile::inspect(file);
  auto store = vt::Store::open(file);
  store->setIntRanges([](std::string_view key) { return vt::keys::RangeOf(key, 6); });
  for (const vt::Store::Entry& entry : store->entries()) {
    const int value = store->getInt(entry.key, 0);
    if (const auto range = vt::keys::RangeOf(entry.key, 6); range && entry.isInt) {
      if (value < range->min || value > range->max) std::abort();
    }
    store->setString(entry.key, entry.stringValue);
  }
  // What inspection read, the game reads too: only a mended or fresh file may hold less.
  if (looked.read && !looked.needsRepair() && store->isPersistent() && store->entries().size() != looked.values.size()) {
    std::abort();
  }
  store->flush();
  return 0;
}
