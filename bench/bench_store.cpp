// Cost of the store's flush: the auto-flush runs inside a frame, so it must stay well under one.
#include "platform/base/log.hpp"
#include "platform/store/store.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "voltrane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Ten changed keys, a mix of ints and strings as after a finished level, written in one flush.
void BM_FlushTenChangedKeys(benchmark::State& state) {
  vt::log::setStdoutEnabled(false);
  BenchDir dir;
  auto store = vt::Store::open(dir.path() / vt::Store::kSaveFileName);
  if (!store->isPersistent()) {
    state.SkipWithError("cannot open a save file in the temp dir");
    return;
  }
  for (int i = 0; i < 200; ++i) store->setInt("filler" + std::to_string(i), i);
  store->flush();

  std::string keys[10];
  for (int i = 0; i < 10; ++i) keys[i] = "missionNum" + std::to_string(i);
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 8; ++i) store->setInt(keys[i], round + i);
    store->setString(keys[8], std::to_string(round));
    store->setString(keys[9], "12_" + std::to_string(round % 31));
    store->flush();
  }
  if (store->hasUnflushedChanges()) state.SkipWithError("flush failed");
}
BENCHMARK(BM_FlushTenChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
