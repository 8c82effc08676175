/*
 * Turns a model name into a TOML file in one folder, loads it when not yet held and keeps the
 * result. get() marks an entry as asked, check() adds one unmarked, and dropUnasked() erases those
 * still unmarked.
 */
#include "platform/render/model_library.hpp"

#include "platform/render/model_loader.hpp"

namespace vt::render {

ModelLibrary::ModelLibrary(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path ModelLibrary::pathOf(std::string_view name) const {
  return directory_ / (std::string(name) + ".toml");
}

bool ModelLibrary::has(std::string_view name) const { return std::filesystem::is_regular_file(pathOf(name)); }

const ModelAsset& ModelLibrary::get(std::string_view name) {
  auto found = models_.find(name);
  if (found == models_.end()) {
    // The load finishes before the map changes, so one that throws leaves no entry and a later
    // call reads the file again.
    found = models_.emplace(std::string(name), Held{std::make_unique<ModelAsset>(loadModel(pathOf(name)))}).first;
  }
  found->second.asked = true;
  return *found->second.model;
}

void ModelLibrary::check(std::string_view name) {
  if (models_.find(name) == models_.end()) {
    models_.emplace(std::string(name), Held{std::make_unique<ModelAsset>(loadModel(pathOf(name)))});
  }
}

std::size_t ModelLibrary::dropUnasked() {
  return std::erase_if(models_, [](const auto& item) { return !item.second.asked; });
}

}  // namespace vt::render
