#pragma once
// `voltrane prefs dump | get KEY | set KEY VALUE`: the saved state as the game sees it.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace vt::app {

// dump and get only look: they never create, move or change a save, and a save they cannot read
// is said on `err` with exit code 1.

/// Every stored key, its type and its value, one per line. Returns the exit code.
int dumpPrefs(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);

/// The type and value of a known key; for one never written, its default marked as such, and for
/// one outside its range, what the game reads. An unknown key is refused (exit code 1) with the
/// list of known ones on `err`. The skin keys are those of the catalogue in `assetDir`.
int getPref(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir, const std::string& key,
            std::ostream& out, std::ostream& err);

/// Writes `value` under a known key straight into the save, touching no other key. Refused (exit
/// code 1, a message on `err`) for an unknown key, a value the key's type or range does not
/// take, or a save that cannot be written as it is (damaged, locked, holding others' triggers).
int setPref(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir, const std::string& key,
            const std::string& value, std::ostream& err);

/// The skin IDs of the catalogue named by the scene file in `assetDir`, in catalogue order.
std::vector<std::string> CatalogueSkinIDs(const std::filesystem::path& assetDir);

}  // namespace vt::app
