// The headless program end to end: same seed and script, same log, run after run.
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct RunResult {
  int status = -1;
  std::string out;
};

RunResult runVoltrane(const std::string& arguments) {
  const std::string command = std::string(VT_BINARY_DIR) + "/src/voltrane " + arguments + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.out.append(buffer.data(), n);
  result.status = pclose(pipe);
  return result;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HeadlessRun, SameSeedAndScriptGiveTheSameLogAndEvents) {
  vt::testkit::TempDir dir;
  {
    std::ofstream script(dir / "script.txt");
    // Shots at several moments, a trip to the background, and the countdown running out. Level
    // 14 (six balls past four defenders) is lost to these quick taps early enough for the rebuild.
    script << "wait 0.3\ntap 270 700\nwait 0.15\ntap 270 700\ntap 270 700\nwait 1.1\ntap 270 700\n"
              "background 1.5\nwait 0.4\ntap 270 700\nwait 5\ntap 270 700\nwait 1\nquit\n";
  }
  std::string logs[2], events[2];
  for (int run = 0; run < 2; ++run) {
    const auto data = dir / ("data" + std::to_string(run));
    const RunResult r = runVoltrane("--headless --level 14 --seed 4242 --script " + (dir / "script.txt").string() +
                                    " --data-dir " + data.string());
    ASSERT_EQ(r.status, 0) << r.out;
    logs[run] = r.out;
    events[run] = readFile(data / "analytics.jsonl");
  }
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(events[0], events[1]);
  // Lost, then the result screen's countdown builds the same level again.
  const auto first = logs[0].find("关卡开始14");
  ASSERT_NE(first, std::string::npos) << logs[0];
  EXPECT_NE(logs[0].find("关卡失败14"), std::string::npos) << logs[0];
  EXPECT_NE(logs[0].find("关卡开始14", first + 1), std::string::npos) << logs[0];
  EXPECT_NE(events[0].find("\"start14\""), std::string::npos) << events[0];
}

TEST(HeadlessRun, BadScriptStopsWithFileLineAndProblem) {
  vt::testkit::TempDir dir;
  {
    std::ofstream script(dir / "bad.txt");
    script << "wait 1\njump 3\n";
  }
  const RunResult r = runVoltrane("--headless --script " + (dir / "bad.txt").string() + " --data-dir " +
                                  (dir / "data").string());
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find("bad.txt:2: unknown command \"jump\""), std::string::npos) << r.out;
}

}  // namespace
