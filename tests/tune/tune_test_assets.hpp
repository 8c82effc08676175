#pragma once
// The shipped assets with rows of the level table of a test's own, linked beside the rest.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace vt::tune {

/// A folder in `dir` like the shipped assets whose level table has `row(level, shipped)` as the
/// row of each level (return `shipped` to keep it).
inline std::filesystem::path AssetsWithLevelRows(const std::filesystem::path& dir,
                                                 const std::function<std::string(int, const std::string&)>& row) {
  namespace fs = std::filesystem;
  const fs::path shipped = VT_ASSET_DIR;
  fs::create_directories(dir / "tables");
  for (const auto& entry : fs::directory_iterator(shipped)) {
    if (entry.path().filename() != "tables") fs::create_symlink(entry.path(), dir / entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(shipped / "tables")) {
    if (entry.path().filename() != "levels.tsv") fs::create_symlink(entry.path(), dir / "tables" / entry.path().filename());
  }
  std::ifstream in(shipped / "tables" / "levels.tsv");
  std::ofstream out(dir / "tables" / "levels.tsv");
  std::string line;
  // The header is line 0; level n is line n.
  for (int n = 0; std::getline(in, line); ++n) out << (n == 0 ? line : row(n, line)) << '\n';
  return dir;
}

}  // namespace vt::tune
