#pragma once
// `voltrane prefs dump | get KEY`: the saved state as the game sees it.
#include <filesystem>
#include <iosfwd>
#include <string>

namespace vt::app {

/// Every stored key, its type and its value, one per line. Returns the exit code.
int dumpPrefs(const std::filesystem::path& dataDir, std::ostream& out);

/// The value of one key; exit code 1 (and a message on `err`) when it is absent.
int getPref(const std::filesystem::path& dataDir, const std::string& key, std::ostream& out, std::ostream& err);

}  // namespace vt::app
