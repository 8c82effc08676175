#pragma once
// What the present probe writes and the window benchmark reads: shared through a mapped file.
#include <atomic>
#include <cstdint>
#include <ctime>

namespace vt::bench {

inline std::int64_t monotonicNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct PresentRecord {
  std::atomic<std::int64_t> first{0};
  std::atomic<std::int64_t> second{0};
  std::atomic<std::int64_t> last{0};
  std::atomic<std::int64_t> count{0};

  void presented(std::int64_t now) {
    const std::int64_t n = count.fetch_add(1) + 1;
    if (n == 1) first = now;
    if (n == 2) second = now;
    last = now;
  }
};

static_assert(std::atomic<std::int64_t>::is_always_lock_free);

}  // namespace vt::bench
