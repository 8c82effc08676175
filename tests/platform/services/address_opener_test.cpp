// Only web addresses leave the game, and the desktop opener hands them over untouched.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/log.hpp"
#include "platform/services/desktop_address_opener.hpp"
#include "platform/services/recording_address_opener.hpp"

namespace vt::services {
namespace {

TEST(AddressOpenerTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* address;
    bool opened;
  };
  const Case cases[] = {
      {"https://velmo.example/", true},
      {"http://velmo.example/games?id=com.velmo.voltrane", true},
      {"HTTPS://velmo.example", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@velmo.example", false},
      {"ftp://velmo.example/", false},
      {"velmo.example", false},
      {"", false},
      {"-https://velmo.example", false},
      {"https://velmo.example/a b", false},
      {"https://velmo.example/\n--new-window", false},
      {"https://velmo.example/\xc3\xa9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // A new opener and capture for each case keep the counts at 0 or 1: an address is either
    // recorded or refused with one log line.
    RecordingAddressOpener opener;
    log::Capture capture;
    EXPECT_EQ(opener.open(c.address), c.opened);
    EXPECT_EQ(opener.opened.size(), c.opened ? 1u : 0u);
    EXPECT_EQ(capture.count("open address refused"), c.opened ? 0u : 1u);
  }
  // The 22 characters in front and 2048 letters make 2070, all of them allowed ones, so the length
  // alone is what fails.
  EXPECT_FALSE(IsWebAddress("https://velmo.example/" + std::string(2048, 'a')));
}

// A stand-in for xdg-open that writes the arguments it got, one a line.
class DesktopOpenerTest : public ::testing::Test {
 protected:
  DesktopOpenerTest() {
    std::filesystem::create_directories(dir);
    std::ofstream script(program);
    // The arguments go to args.part, which is then renamed, so "args" appears only when it is
    // complete. Streaming a path puts it in double quotes, which keeps one with spaces whole in
    // the shell.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << (dir / "args.part") << "\nmv "
           << (dir / "args.part") << ' ' << (dir / "args") << "\n";
    // Closed before it is run: this flushes the text, and Linux refuses to execute a file that is
    // still open for writing.
    script.close();
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }
  ~DesktopOpenerTest() override { std::filesystem::remove_all(dir); }

  /// What the opener was started with, once it has written it.
  std::string argumentsSeen() {
    // The script is a process of its own, so its file is polled for, up to 500 times 10 ms, about
    // five seconds. If it never comes, the result is an empty string and the comparison fails.
    for (int i = 0; i < 500 && !std::filesystem::exists(dir / "args"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(dir / "args");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("vt-opener-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  // Built from dir, so it must stay declared after it: members are initialised in order of
  // declaration.
  const std::filesystem::path program = dir / "opener";
};

TEST_F(DesktopOpenerTest, TheAddressIsOneArgumentAndNoShellReadsIt) {
  DesktopAddressOpener opener(program.string());
  // A shell would split this at & and ; and run both substitutions, leaving a file "pwned" in the
  // working directory. ${IFS} stands for a space, which the address check would refuse.
  const std::string address = "https://velmo.example/?a=1&b=$(touch${IFS}pwned);x=`id`|y";
  ASSERT_TRUE(opener.open(address));
  EXPECT_EQ(argumentsSeen(), address + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopOpenerTest, AMissingOpenerFailsWithALogLine) {
  DesktopAddressOpener opener((dir / "no-such-opener").string());
  log::Capture capture;
  EXPECT_FALSE(opener.open("https://velmo.example/"));
  EXPECT_EQ(capture.count("the browser could not be started"), 1u);
}

}  // namespace
}  // namespace vt::services
