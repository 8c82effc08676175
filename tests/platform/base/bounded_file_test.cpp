#include "platform/base/bounded_file.hpp"

#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace vt {
namespace {

TEST(BoundedFile, ReadsUpToTheLimitAndRefusesMoreEvenFromAFileWithNoSize) {
  testkit::TempDir dir;
  std::ofstream(dir / "ten.txt", std::ios::binary) << "0123456789";
  struct Case {
    std::filesystem::path path;
    std::size_t limit;
    BoundedFile::Outcome outcome;
    std::string content;
  };
  const Case cases[] = {
      {dir / "ten.txt", 10, BoundedFile::Outcome::Read, "0123456789"},
      {dir / "ten.txt", 9, BoundedFile::Outcome::TooLarge, ""},
      {dir / "missing.txt", 10, BoundedFile::Outcome::CannotOpen, ""},
      // A device that never ends is refused once it passes the limit, not read until memory runs out.
      {"/dev/zero", kMaxInputFileBytes, BoundedFile::Outcome::TooLarge, ""},
  };
  for (const Case& c : cases) {
    const BoundedFile file = readBoundedFile(c.path, c.limit);
    EXPECT_EQ(file.outcome, c.outcome) << c.path << " " << c.limit;
    EXPECT_EQ(file.content, c.content) << c.path;
  }
  EXPECT_EQ(readBoundedFile("/dev/zero").reason(), "is larger than 16 MiB; refused");
  EXPECT_EQ(readBoundedFile(dir / "ten.txt", 9).reason(9), "is larger than 9 bytes; refused");
}

}  // namespace
}  // namespace vt
