#include "app/prefs_command.hpp"

#include "core/match/scene_config.hpp"
#include "core/saved_keys.hpp"
#include "economy/skins/skin_catalogue_text.hpp"
#include "platform/store/store.hpp"

#include <charconv>
#include <iomanip>
#include <optional>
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

const char* typeName(keys::KeyType type) { return type == keys::KeyType::Int ? "int" : "string"; }

// One line of the known keys: name, what it takes and what it means, in columns.
void printKnownKey(std::string_view name, const keys::KeyRule& rule, std::ostream& err) {
  err << "  " << std::left << std::setw(18) << name << "  " << std::setw(18) << keys::Expected(rule) << "  "
      << rule.meaning << '\n';
}

void printKnownKeys(const std::vector<std::string>& skinIDs, std::ostream& err) {
  err << "known keys:\n";
  for (const keys::SavedKey& k : keys::AllKeys()) printKnownKey(k.name, k, err);
  const std::string slots = "0.." + std::to_string(keys::kMissionSlots - 1);
  for (const keys::SlotKeys* f : keys::SlotFamilies()) printKnownKey(std::string(f->prefix) + slots, *f, err);
  for (const keys::SkinKeys* f : keys::SkinFamilies()) printKnownKey("<skinID>" + std::string(f->suffix), *f, err);
  err << "  skin IDs: ";
  for (std::size_t i = 0; i < skinIDs.size(); ++i) err << (i ? ", " : "") << skinIDs[i];
  err << '\n';
}

// The key's rule, or the refusal with the known keys.
std::optional<keys::ItemKey> knownKey(const std::string& name, const std::filesystem::path& assetDir,
                                      std::ostream& err) {
  const std::vector<std::string> skinIDs = CatalogueSkinIDs(assetDir);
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
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> CatalogueSkinIDs(const std::filesystem::path& assetDir) {
  const MatchConfig config = LoadMatchConfig(assetDir / "scene.toml");
  std::vector<std::string> ids;
  if (const auto text = LoadSkinCatalogueText(assetDir / config.skinTable)) {
    for (const EditSkinData& skin : ParseSkinCatalogue(text->content).skins) ids.push_back(skin.skinID);
  }
  return ids;
}

int dumpPrefs(const std::filesystem::path& dataDir, std::ostream& out) {
  auto store = openSave(dataDir);
  for (const auto& e : store->entries()) {
    out << e.key << '\t';
    printValue(e, out);
    out << '\n';
  }
  return 0;
}

int getPref(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir, const std::string& key,
            std::ostream& out, std::ostream& err) {
  const auto rule = knownKey(key, assetDir, err);
  if (!rule) return 1;
  auto store = openSave(dataDir);
  for (const auto& e : store->entries()) {
    if (e.key != key) continue;
    printValue(e, out);
    if (e.isInt != (rule->type == keys::KeyType::Int)) {
      out << "\t(the game reads " << typeName(rule->type) << "s here, so it sees the default)";
    }
    out << '\n';
    return 0;
  }
  out << typeName(rule->type) << '\t';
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
  const auto rule = knownKey(key, assetDir, err);
  if (!rule) return 1;
  std::optional<int> number;
  if (rule->type == keys::KeyType::Int) {
    number = parseInt(value);
    if (!number || !rule->accepts(*number)) {
      err << key << " takes " << keys::Expected(*rule) << "; \"" << value << "\" is not one\n";
      return 1;
    }
  }
  auto store = openSave(dataDir);
  if (!store->isPersistent()) {
    err << "the save in " << dataDir.string() << " cannot be written\n";
    return 1;
  }
  if (number) {
    store->setInt(key, *number);
  } else {
    store->setString(key, value);
  }
  store->flush();
  if (store->hasUnflushedChanges()) {
    err << "could not write " << store->path().string() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace vt::app
