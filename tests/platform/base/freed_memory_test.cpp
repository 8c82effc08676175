// Freed memory that the allocator holds in the middle of its heap goes back to the system.
#include "platform/base/freed_memory.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace vt {
namespace {

long residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(FreedMemoryTest, MemoryFreedUnderALiveBlockLeavesTheProcess) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "only glibc's allocator is asked";
#endif
  // 32 MiB in small blocks, written so they are resident, then all freed but the last: the live
  // block on top keeps the allocator from shrinking its heap by itself.
  std::vector<char*> blocks;
  for (int i = 0; i < 32 * 1024; ++i) {
    blocks.push_back(static_cast<char*>(std::malloc(1000)));
    for (int at = 0; at < 1000; at += 64) blocks.back()[at] = 1;
  }
  for (std::size_t i = 0; i + 1 < blocks.size(); ++i) std::free(blocks[i]);
  const long before = residentKilobytes();
  EXPECT_TRUE(returnFreedMemory());
  const long after = residentKilobytes();
  EXPECT_LT(after, before - 16 * 1024) << before << " kB before, " << after << " kB after";
  std::free(blocks.back());
}

}  // namespace
}  // namespace vt
