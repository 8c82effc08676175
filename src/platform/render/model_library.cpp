#include "platform/render/model_library.hpp"

#include "platform/render/model_loader.hpp"

namespace vt::render {

ModelLibrary::ModelLibrary(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path ModelLibrary::pathOf(std::string_view name) const {
  return directory_ / (std::string(name) + ".toml");
}

bool ModelLibrary::has(std::string_view name) const { return std::filesystem::is_regular_file(pathOf(name)); }

const ModelAsset& ModelLibrary::get(std::string_view name) {
  if (const auto found = models_.find(name); found != models_.end()) return *found->second;
  auto model = std::make_unique<ModelAsset>(loadModel(pathOf(name)));
  return *models_.emplace(std::string(name), std::move(model)).first->second;
}

}  // namespace vt::render
