#pragma once
// Work that may run beside the game thread. A browser build has no worker threads (they would need
// cross-origin isolation from whoever serves the page), so there the work runs at once, on the
// caller's thread, and the future comes back ready: callers that poll it see it done, not deferred.
#include "platform/base/build_target.hpp"

#include <future>
#include <type_traits>
#include <utility>

namespace vt {

/// Whether startBackground really runs beside the caller.
constexpr bool kHasWorkerThreads = !kInBrowser;

/// Runs `work` on a worker where there are threads, else now; its result or exception comes
/// through the future either way.
template <typename Work>
std::future<std::invoke_result_t<Work>> startBackground(Work&& work) {
  if constexpr (kHasWorkerThreads) {
    return std::async(std::launch::async, std::forward<Work>(work));
  } else {
    using Result = std::invoke_result_t<Work>;
    std::promise<Result> promise;
    try {
      if constexpr (std::is_void_v<Result>) {
        work();
        promise.set_value();
      } else {
        promise.set_value(work());
      }
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
    return promise.get_future();
  }
}

}  // namespace vt
