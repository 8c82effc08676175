#include "app/prefs_command.hpp"

#include "core/match/scene_config.hpp"
#include "core/saved_keys.hpp"
#include "core/skins/skin_catalogue_text.hpp"
#include "app/headless_command.hpp"
#include "platform/store/data_dir_lock.hpp"
#include "platform/store/save_file.hpp"
#include "platform/store/store.hpp"

#include <charconv>
#include <iomanip>
#include <optional>
#include <ostream>

namespace vt::app {
namespace {

const char* typeName(keys::KeyType type) { return type == keys::KeyType::Int ? "int" : "string"; }

// One line of the known keys: name, what it takes and what it means, in columns.
void printKnownKey(std::string_view name, const keys::KeyRule& rule, std::ostream& err) {
  // setw holds for one item only, so it is given again for each column; a longer name is not cut
  // but pushes the rest of its line along.
  err << "  " << std::left << std::setw(18) << name << "  " << std::setw(18) << keys::Expected(rule) << "  "
      << rule.meaning << '\n';
}

void printKnownKeys(const std::vector<std::string>& skinIDs, std::ostream& err) {
  err << "known keys:\n";
  for (const keys::SavedKey& k : keys::AllKeys()) printKnownKey(k.name, k, err);
  // The last slot is one below the count: with 3 slots this reads 0..2.
  const std::string slots = "0.." + std::to_string(keys::kMissionSlots - 1);
  for (const keys::SlotKeys* f : keys::SlotFamilies()) printKnownKey(std::string(f->prefix) + slots, *f, err);
  for (const keys::SkinKeys* f : keys::SkinFamilies()) printKnownKey("<skinID>" + std::string(f->suffix), *f, err);
  err << "  skin IDs: ";
  for (std::size_t i = 0; i < skinIDs.size(); ++i) err << (i ? ", " : "") << skinIDs[i];
  err << '\n';
}

// The key's rule, or the refusal with the known keys.
std::optional<keys::ItemKey> knownKey(const std::string& name, const std::vector<std::string>& skinIDs,
                                      std::ostream& err) {
  if (auto key = keys::Find(name, skinIDs)) return key;
  err << "unknown key \"" << name << "\"\n";
  printKnownKeys(skinIDs, err);
  return std::nullopt;
}

// The 32-bit int `text` spells in plain decimal: an optional minus and digits, nothing else.
std::optional<int> parseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A number that does not fit an int is refused too, so 2147483648 gives nothing, not a cut-off
  // value.
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> CatalogueSkinIDs(const std::filesystem::path& assetDir) {
  const MatchConfig config = LoadMatchConfig(assetDir / "scene.toml");
  std::vector<std::string> ids;
  // Without a catalogue text the list stays empty, and the callers go on with a skin count of 0.
  if (const auto text = LoadSkinCatalogueText(assetDir / config.skinTable)) {
    for (const EditSkinData& skin : ParseSkinCatalogue(text->content).skins) ids.push_back(skin.skinID);
  }
  return ids;
}

namespace {

// The save as it stands on disk, read without creating, moving or changing anything; nothing
// (and why, on `err`) when it cannot be read. A missing save holds no key.
std::optional<StoreMap> inspectSave(const std::filesystem::path& dataDir, std::ostream& err) {
  const std::filesystem::path file = dataDir / Store::kSaveFileName;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    // exists() answers false both for a missing file and for a failed look-up; only the error code
    // tells them apart.
    if (error) {
      err << "cannot reach " << file.string() << ": " << error.message() << '\n';
      return std::nullopt;
    }
    return StoreMap{};
  }
  SaveFile::OpenResult read = SaveFile::inspect(file);
  if (!read.read) {
    err << "cannot read the save " << file.string() << ": " << read.reason << '\n';
    if (read.damaged) err << "(the game moves it aside at its next start and begins a fresh one)\n";
    return std::nullopt;
  }
  if (!read.badRows.empty()) {
    err << file.string() << ": " << read.badRows.size() << " rows cannot be read and are not shown; the game "
        << "drops them at its next start\n";
  }
  return std::move(read.values);
}

void printStored(const StoreValue& value, std::ostream& out) {
  if (const int* number = std::get_if<int>(&value)) {
    out << "int\t" << *number;
  } else {
    out << "string\t" << std::get<std::string>(value);
  }
}

}  // namespace

int dumpPrefs(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
  const auto values = inspectSave(dataDir, err);
  if (!values) return 1;
  // A missing save gives an empty map, so nothing is printed and the exit code is 0.
  for (const auto& [key, value] : *values) {
    out << key << '\t';
    printStored(value, out);
    out << '\n';
  }
  return 0;
}

int getPref(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir, const std::string& key,
            std::ostream& out, std::ostream& err) {
  const std::vector<std::string> skinIDs = CatalogueSkinIDs(assetDir);
  // A key without a rule is refused here even if the save happens to hold it; dumpPrefs would show
  // it.
  const auto rule = knownKey(key, skinIDs, err);
  if (!rule) return 1;
  const auto values = inspectSave(dataDir, err);
  if (!values) return 1;
  if (const auto it = values->find(key); it != values->end()) {
    printStored(it->second, out);
    const int* number = std::get_if<int>(&it->second);
    // The two sides differ when the stored type is not the key's: text under an int key, or a
    // number under a string key. The range is looked at only when the types agree.
    if ((number != nullptr) != (rule->type == keys::KeyType::Int)) {
      out << "\t(the game reads " << typeName(rule->type) << "s here, so it sees the default)";
    } else if (number && !rule->accepts(*number, static_cast<int>(skinIDs.size()))) {
      out << "\t(outside " << keys::Expected(*rule, static_cast<int>(skinIDs.size())) << ": the game reads "
          << rule->range(static_cast<int>(skinIDs.size())).inside(*number) << ")";
    }
    out << '\n';
    return 0;
  }
  out << typeName(rule->type) << '\t';
  // Nothing is stored, so the default is shown, or a dash for a key whose default the game does
  // not read but writes first.
  if (!rule->readsDefault) {
    out << "-\t(never written; the game writes " << rule->defaultInt << " before reading it)\n";
  } else if (rule->type == keys::KeyType::Int) {
    out << rule->defaultInt << "\t(default, never written)\n";
  } else {
    out << rule->defaultString << "\t(default, never written)\n";
  }
  return 0;
}

int setPref(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir, const std::string& key,
            const std::string& value, std::ostream& err) {
  const std::vector<std::string> skinIDs = CatalogueSkinIDs(assetDir);
  const auto rule = knownKey(key, skinIDs, err);
  if (!rule) return 1;
  StoreValue stored = value;
  if (rule->type == keys::KeyType::Int) {
    const auto number = parseInt(value);
    if (!number || !rule->accepts(*number, static_cast<int>(skinIDs.size()))) {
      err << key << " takes " << keys::Expected(*rule, static_cast<int>(skinIDs.size())) << "; \"" << value
          << "\" is not one\n";
      return 1;
    }
    stored = *number;
  }
  const std::filesystem::path file = dataDir / Store::kSaveFileName;
  // A running game keeps the save in memory and would write over this at its next commit.
  const DataDirLock::Taken lock = DataDirLock::take(dataDir);
  if (lock.inUse) {
    err << lock.reason << '\n';
    return kExitSaveInUse;
  }
  SaveFile::OpenResult opened = SaveFile::open(file);
  if (!opened.file) {
    err << "cannot write the save " << file.string() << ": " << opened.reason << '\n';
    return 1;
  }
  // Others' triggers would run on this write; the game takes them out at its next start.
  if (!opened.foreignObjects.empty()) {
    err << "the save " << file.string() << " holds what the game did not create (" << opened.foreignObjects.front()
        << "); start the game once to mend it\n";
    return 1;
  }
  try {
    opened.file->commit(false, {StoreChange{key, &stored}});
  } catch (const sqlite::SqliteError& e) {
    err << "could not write " << file.string() << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace vt::app
