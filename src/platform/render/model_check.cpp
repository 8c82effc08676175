#include "platform/render/model_check.hpp"

#include "platform/base/background.hpp"
#include "platform/render/model_library.hpp"
#include "platform/render/model_loader.hpp"

#include <algorithm>
#include <chrono>

namespace vt::render {

ModelCheck::ModelCheck(const ModelLibrary& library, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::string path = library.pathOf(name).string();
    if (std::find(paths_.begin(), paths_.end(), path) == paths_.end()) paths_.push_back(std::move(path));
  }
}

ModelCheck::~ModelCheck() {
  stopping_ = true;
  if (worker_.valid()) worker_.wait();
}

void ModelCheck::readFrom(std::size_t first, std::size_t count) {
  // One model at a time, let go at once: the loader's buffers are reused, not piled up.
  for (std::size_t i = first; i < first + count && !stopping_; ++i) loadModel(paths_[i]);
}

bool ModelCheck::advance() {
  if (failure_) std::rethrow_exception(failure_);
  if (nextPath_ == paths_.size()) return true;
  try {
    if constexpr (kHasWorkerThreads) {
      if (!worker_.valid()) {
        worker_ = startBackground([this] { readFrom(0, paths_.size()); });
        return false;
      }
      if (worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
      nextPath_ = paths_.size();
      worker_.get();
    } else {
      readFrom(nextPath_, 1);
      ++nextPath_;
    }
  } catch (...) {
    failure_ = std::current_exception();
    throw;
  }
  return nextPath_ == paths_.size();
}

}  // namespace vt::render
