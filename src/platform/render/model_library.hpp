#pragma once
// Character models by resource name, loaded from a folder on first use and kept. Models can be
// checked ahead (a broken file stops the start) and those nobody asked for let go later.
#include "platform/render/model_asset.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vt::render {

class ModelLibrary {
 public:
  /// Looks for `<directory>/<name>.toml`.
  explicit ModelLibrary(std::filesystem::path directory);

  /// The model called `name`, loaded on first use; throws ModelError when it is missing or broken.
  /// The reference stays valid for the library's life.
  const ModelAsset& get(std::string_view name);
  /// Loads `name` now to find a broken file early (throws ModelError as get() does), keeping it
  /// for get() until dropUnasked().
  void check(std::string_view name);
  /// check() for every name of `names`, the files read on background workers where there are
  /// some: a catalogue of dozens of models is read in a fraction of the time. Throws the first
  /// ModelError in the order of `names`.
  void checkAll(const std::vector<std::string>& names);
  /// Frees the models check() loaded that get() has not handed out (no reference to them
  /// exists); get() loads them again when asked. Returns how many went.
  std::size_t dropUnasked();
  /// True when a file for `name` exists (it may still fail to load).
  bool has(std::string_view name) const;
  /// The file that holds `name`.
  std::filesystem::path pathOf(std::string_view name) const;

 private:
  std::filesystem::path directory_;
  struct Held {
    std::unique_ptr<ModelAsset> model;
    /// Handed out by get(): references to it may exist.
    bool asked = false;
  };
  std::map<std::string, Held, std::less<>> models_;
};

}  // namespace vt::render
