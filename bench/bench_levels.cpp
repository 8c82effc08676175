// Building the level table and applying the shipped level data happen once at start-up; together
// they should stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "core/level/level_edit.hpp"
#include "core/level/level_manager.hpp"

namespace {

void BM_BuildLevelTable(benchmark::State& state) {
  for (auto _ : state) {
    vt::LevelManager manager;
    benchmark::DoNotOptimize(manager.levels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BuildLevelTable)->Unit(benchmark::kMicrosecond);

void BM_ApplyShippedLevelData(benchmark::State& state) {
  const vt::LevelDataText text =
      vt::LoadLevelDataText(std::string(VT_ASSET_DIR) + "/tables/levels.tsv");
  vt::LevelManager manager;
  for (auto _ : state) {
    vt::LevelEdit edit;
    edit.DataText = text;
    edit.init();
    edit.EditLevel();
    benchmark::DoNotOptimize(manager.levels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ApplyShippedLevelData)->Unit(benchmark::kMicrosecond);

}  // namespace
