#pragma once
// Character models by resource name, loaded from a folder on first use and kept.
#include "platform/render/model_asset.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vt::render {

class ModelLibrary {
 public:
  /// Looks for `<directory>/<name>.toml`.
  explicit ModelLibrary(std::filesystem::path directory);

  /// The model called `name`, loaded on first use; throws ModelError when it is missing or broken.
  /// The reference stays valid for the library's life.
  const ModelAsset& get(std::string_view name);
  /// True when a file for `name` exists (it may still fail to load).
  bool has(std::string_view name) const;
  /// The file that holds `name`.
  std::filesystem::path pathOf(std::string_view name) const;

 private:
  std::filesystem::path directory_;
  std::map<std::string, std::unique_ptr<ModelAsset>, std::less<>> models_;
};

}  // namespace vt::render
