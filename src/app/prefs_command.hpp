#pragma once
// `voltrane prefs dump | get KEY | set KEY VALUE`: the saved state as the game sees it.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace vt::app {

/// Every stored key, its type and its value, one per line. Returns the exit code.
int dumpPrefs(const std::filesystem::path& dataDir, std::ostream& out);

/// The type and value of a known key; for one never written, its default marked as such. An
/// unknown key is refused (exit code 1) with the list of known ones on `err`. The skin keys are
/// those of the catalogue in `assetDir`.
int getPref(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir, const std::string& key,
            std::ostream& out, std::ostream& err);

/// Stores `value` under a known key and flushes. Refused (exit code 1, a message on `err`) for an
/// unknown key, a value the key's type or range does not take, or a save that cannot be written.
int setPref(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir, const std::string& key,
            const std::string& value, std::ostream& err);

/// The skin IDs of the catalogue named by the scene file in `assetDir`, in catalogue order.
std::vector<std::string> CatalogueSkinIDs(const std::filesystem::path& assetDir);

}  // namespace vt::app
