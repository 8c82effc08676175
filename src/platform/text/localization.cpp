/*
 * Looks up texts by key in a table with one column per language, stepping down to English and then
 * to the key itself when a text is missing. The current language is a column index, so a switch
 * replaces that number and then notifies the listeners. One registered instance can be reached
 * globally through a pointer that does not own it.
 */
#include "platform/text/localization.hpp"

#include "platform/base/log.hpp"
#include "platform/text/placeholders.hpp"

namespace vt::text {
namespace {

Localization* gRegistered = nullptr;

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

// Members are initialized in the order they are declared: table_, current_, english_. Each of the
// last two reads an earlier one, so reordering the declarations would break this.
Localization::Localization(StringTable table)
    : table_(std::move(table)), current_(table_.columnOf(kFallbackLanguage)), english_(current_) {}

Localization::Localization(const std::filesystem::path& tablePath) : Localization(loadStringTable(tablePath)) {}

Localization::~Localization() {
  // The check leaves a different service registered when this one is destroyed.
  if (gRegistered == this) gRegistered = nullptr;
}

const std::string* Localization::cell(std::size_t row, std::size_t language) const {
  const std::string& text = table_.cells[row][language];
  return text.empty() ? nullptr : &text;
}

std::string Localization::text(std::string_view key) const {
  const auto row = table_.rowOf.find(std::string(key));
  if (row == table_.rowOf.end()) {
    if (warned_.insert(std::string(key)).second) log::warn("text: unknown key \"{}\", showing the key", key);
    return std::string(key);
  }
  if (const std::string* found = cell(row->second, current_)) return *found;
  // The tab joins key and language into one entry, so a missing text is reported once per
  // language, while an unknown key is reported once in all.
  if (warned_.insert(fmt::format("{}\t{}", key, language())).second) {
    log::warn("text: key \"{}\" has no {} text, using English", key, language());
  }
  if (const std::string* english = cell(row->second, english_)) return *english;
  return std::string(key);
}

std::string Localization::formatArgs(std::string_view key, std::span<const std::string> args) const {
  return fillPlaceholders(text(key), args);
}

std::optional<std::string> Localization::findLanguage(std::string_view name) const {
  for (const std::string& language : table_.languages) {
    if (equalsIgnoringCase(language, name)) return language;
  }
  return std::nullopt;
}

bool Localization::changeLanguage(std::string_view name) {
  const auto language = findLanguage(name);
  if (!language) return false;
  // The column is set before the listeners run, so a callback that asks for a text gets the new
  // language. Choosing the current language again fires them too.
  current_ = table_.columnOf(*language);
  listeners_->fire();
  return true;
}

LanguageSubscription Localization::subscribe(std::function<void()> onChange) {
  const std::uint64_t id = listeners_->add(std::move(onChange));
  return LanguageSubscription(listeners_, id);
}

void registerLocalization(Localization* service) { gRegistered = service; }

Localization* registeredLocalization() { return gRegistered; }

}  // namespace vt::text
