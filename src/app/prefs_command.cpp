#include "app/prefs_command.hpp"

#include "platform/store/store.hpp"

#include <ostream>

namespace vt::app {
namespace {

std::unique_ptr<Store> openSave(const std::filesystem::path& dataDir) {
  return Store::open(dataDir / Store::kSaveFileName);
}

void printValue(const Store::Entry& e, std::ostream& out) {
  if (e.isInt) {
    out << "int\t" << e.intValue;
  } else {
    out << "string\t" << e.stringValue;
  }
}

}  // namespace

int dumpPrefs(const std::filesystem::path& dataDir, std::ostream& out) {
  auto store = openSave(dataDir);
  for (const auto& e : store->entries()) {
    out << e.key << '\t';
    printValue(e, out);
    out << '\n';
  }
  return 0;
}

int getPref(const std::filesystem::path& dataDir, const std::string& key, std::ostream& out, std::ostream& err) {
  auto store = openSave(dataDir);
  for (const auto& e : store->entries()) {
    if (e.key != key) continue;
    printValue(e, out);
    out << '\n';
    return 0;
  }
  err << "no saved value for key \"" << key << "\"\n";
  return 1;
}

}  // namespace vt::app
