#include "platform/render/model_library.hpp"

#include "platform/base/background.hpp"
#include "platform/render/model_loader.hpp"

#include <algorithm>
#include <future>
#include <thread>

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

void ModelLibrary::checkAll(const std::vector<std::string>& names) {
  std::vector<std::string> missing;
  for (const std::string& name : names) {
    if (models_.find(name) == models_.end() && std::find(missing.begin(), missing.end(), name) == missing.end()) {
      missing.push_back(name);
    }
  }
  // A few workers are enough: each model takes about a millisecond, and the machine is busy starting.
  constexpr std::size_t kMostWorkers = 4;
  const std::size_t workers =
      std::min<std::size_t>({kMostWorkers, std::max(1u, std::thread::hardware_concurrency()), missing.size()});
  using Loaded = std::vector<std::unique_ptr<ModelAsset>>;
  std::vector<std::future<Loaded>> parts;
  for (std::size_t w = 0; w < workers; ++w) {
    std::vector<std::filesystem::path> paths;
    for (std::size_t i = w; i < missing.size(); i += workers) paths.push_back(pathOf(missing[i]));
    parts.push_back(startBackground([paths = std::move(paths)] {
      Loaded out;
      for (const auto& path : paths) out.push_back(std::make_unique<ModelAsset>(loadModel(path)));
      return out;
    }));
  }
  // Every part is waited for before one's error is thrown, so no worker outlives the call.
  std::vector<Loaded> loaded(workers);
  std::exception_ptr failure;
  for (std::size_t w = 0; w < workers; ++w) {
    try {
      loaded[w] = parts[w].get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) {
    // Read again in order, so the error is the first broken file's, whichever worker met it.
    for (const std::string& name : missing) check(name);
    std::rethrow_exception(failure);
  }
  for (std::size_t w = 0; w < workers; ++w) {
    for (std::size_t k = 0; k < loaded[w].size(); ++k) {
      models_.emplace(missing[w + k * workers], Held{std::move(loaded[w][k])});
    }
  }
}

std::size_t ModelLibrary::dropUnasked() {
  return std::erase_if(models_, [](const auto& item) { return !item.second.asked; });
}

}  // namespace vt::render
