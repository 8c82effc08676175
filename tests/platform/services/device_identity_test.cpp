/*
 * Checks that an install id is made once, stored and read back, and that the fixed identity fails
 * as often as it is told to. InstallIdFile gets a directory and keeps the id in "install_id"
 * inside it. The tests compare that file's bytes with the returned id, and a second object on the
 * same directory plays the later run.
 */
#include "platform/services/device_identity.hpp"

#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

namespace vt::services {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(InstallId, NewIdsAreRandomVersionFourUuids) {
  const std::regex uuid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  const std::string first = NewInstallId();
  const std::string second = NewInstallId();
  EXPECT_TRUE(std::regex_match(first, uuid)) << first;
  EXPECT_TRUE(std::regex_match(second, uuid)) << second;
  EXPECT_NE(first, second);
}

TEST(InstallId, IsMadeOnceAndReadBackByLaterRuns) {
  testkit::TempDir dir;
  // Nothing here creates "data", so the first read has to.
  const std::string made = InstallIdFile(dir / "data").UniqueIdentifier();
  EXPECT_EQ(ReadAll(dir / "data" / "install_id"), made + "\n");
  EXPECT_EQ(InstallIdFile(dir / "data").UniqueIdentifier(), made);
}

TEST(InstallId, KeepsAStoredIdAndReplacesAnEmptyOne) {
  testkit::TempDir dir;
  { std::ofstream(dir / "install_id") << "  kept-id\r\n"; }
  EXPECT_EQ(InstallIdFile(dir.path()).UniqueIdentifier(), "kept-id");
  // Trimming applies to the returned value; the stored bytes stay as they were.
  EXPECT_EQ(ReadAll(dir / "install_id"), "  kept-id\r\n");

  { std::ofstream(dir / "install_id") << "\n"; }
  const std::string replaced = InstallIdFile(dir.path()).UniqueIdentifier();
  // 32 hex digits and four hyphens.
  EXPECT_EQ(replaced.size(), 36u);
  EXPECT_EQ(ReadAll(dir / "install_id"), replaced + "\n");
}

TEST(InstallId, ThrowsWhenItCanNeitherReadNorCreate) {
  testkit::TempDir dir;
  { std::ofstream blocker(dir / "blocked"); }
  // A plain file stands where the directory should be.
  InstallIdFile identity(dir / "blocked");
  EXPECT_THROW(identity.UniqueIdentifier(), std::runtime_error);
}

TEST(FixedDeviceIdentity, FailsTheFirstReadsAsTold) {
  FixedDeviceIdentity identity("id", 1);
  EXPECT_THROW(identity.UniqueIdentifier(), std::runtime_error);
  EXPECT_EQ(identity.UniqueIdentifier(), "id");
  // The read that threw counts too.
  EXPECT_EQ(identity.reads(), 2);
}

}  // namespace
}  // namespace vt::services
