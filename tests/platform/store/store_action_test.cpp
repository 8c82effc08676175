// An action's keys reach the file together or not at all, and a second holder of the data folder
// is told the folder is in use.
#include "platform/base/log.hpp"
#include "platform/store/data_dir_lock.hpp"
#include "platform/store/save_file.hpp"
#include "platform/store/store.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace vt {
namespace {

class StoreAction : public ::testing::Test {
 protected:
  void SetUp() override { log::setStdoutEnabled(false); }
  // What a fresh process would read from the file now, without changing it.
  StoreMap onDisk() { return SaveFile::inspect(file_).values; }

  testkit::TempDir dir_;
  std::filesystem::path file_ = dir_ / Store::kSaveFileName;
};

// A purchase flushes the coins the moment they are paid; the skin it pays for comes a call later.
TEST_F(StoreAction, FlushesAndTicksInsideAnActionWaitForItsEndThenEverythingIsOneCommit) {
  auto store = Store::open(file_);
  store->tick(0);
  {
    const auto purchase = store->action();
    store->setInt("Coins", 500);
    store->flush();
    {
      const auto nested = store->action();
      store->setInt("Blaze_Level", 1);
    }
    store->tick(5);
    EXPECT_TRUE(onDisk().empty()) << "nothing of the action is on disk while it runs";
    store->setInt("missionNum2", 1);
  }
  const StoreMap after = onDisk();
  EXPECT_EQ(after.size(), 3u);
  EXPECT_EQ(std::get<int>(after.at("Blaze_Level")), 1);
  EXPECT_EQ(std::get<int>(after.at("missionNum2")), 1);
  EXPECT_FALSE(store->hasUnflushedChanges());
  // Outside an action a flush writes at once, as before.
  store->setInt("Coins", 300);
  store->flush();
  EXPECT_EQ(std::get<int>(onDisk().at("Coins")), 300);
}

TEST_F(StoreAction, TheDataFolderLockIsHeldOnceAndLetGoWithItsHolder) {
  const std::filesystem::path folder = dir_ / "data";
  DataDirLock::Taken first = DataDirLock::take(folder);
  ASSERT_TRUE(first.lock);
  EXPECT_FALSE(first.inUse);
  const DataDirLock::Taken second = DataDirLock::take(folder);
  EXPECT_TRUE(second.inUse);
  EXPECT_FALSE(second.lock);
  EXPECT_EQ(second.reason, DataDirLock::inUseMessage(folder));
  first.lock.reset();
  EXPECT_TRUE(DataDirLock::take(folder).lock) << "free again once its holder let go";
}

}  // namespace
}  // namespace vt
