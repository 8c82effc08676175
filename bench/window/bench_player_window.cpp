// The player's path, measured as the player gets it: the game's binary run as a whole process in
// a real window (under Xvfb here), side by side with an SDL2 program that only presents at 60 Hz,
// for each renderer. Per run: time from start to the first presented frame, the gap to the second,
// CPU seconds per second and resident memory in four places (the idle main screen, a match, the
// skin window, the result screen), and how long the process takes to exit once asked. `--vs BINARY` runs a second
// build of the game beside the first in the same run, for before/after ratios.
//
//   DISPLAY=:25 bench_player_window [--runs N] [--seconds S] [--vs OTHER_VOLTRANE] [--only RENDERER]
#include "present_record.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using vt::bench::monotonicNanoseconds;
using vt::bench::PresentRecord;

struct Renderer {
  std::string name;  // as the table shows it
  std::vector<std::string> env;  // what makes the game and the empty program use it
  bool emptySoftware;  // the yardstick runs SDL's software renderer
};

// Where the game is asked to be, and how the benchmark knows it is there.
struct Place {
  std::string name;
  std::string script;
  /// More of the game's options.
  std::vector<std::string> args;
  // A line of the game's output or analytics that says the place is reached; empty: the first frame.
  std::vector<std::string> markers;
  double settleSeconds;  // after the marker, before measuring
  double maxSeconds;     // the place lasts this long at most (the result screen counts down)
};

struct Sample {
  double firstFrameMs = 0;
  double secondGapMs = 0;
  double cpuPerSecond = 0;
  double rssMb = 0;
  double presentsPerSecond = 0;
  double exitMs = 0;
  bool reached = false;
};

struct Subject {
  std::string label;
  std::string program;
  std::vector<std::string> args;
  bool game;
};

double ticksPerSecond() { return static_cast<double>(sysconf(_SC_CLK_TCK)); }

// utime + stime of a live process, in seconds.
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) {
      stime = std::stod(field);
      break;
    }
  }
  return (utime + stime) / ticksPerSecond();
}

double rssMegabytes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

bool fileHas(const fs::path& file, const std::vector<std::string>& markers) {
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return std::any_of(markers.begin(), markers.end(), [&](const std::string& m) { return text.find(m) != std::string::npos; });
}

void sleepSeconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

// One run of `subject` in `place` on `renderer`, in a folder of its own.
Sample runOnce(const Subject& subject, const Renderer& renderer, const Place& place, const std::string& probe,
               double seconds) {
  char folderName[] = "/tmp/vt-window-bench-XXXXXX";
  if (!mkdtemp(folderName)) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  const fs::path folder(folderName);
  const fs::path recordFile = folder / "presents";
  {
    const int fd = open(recordFile.c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0 || ftruncate(fd, sizeof(PresentRecord)) != 0) std::exit(2);
    close(fd);
  }
  const int recordFd = open(recordFile.c_str(), O_RDWR);
  auto* record = static_cast<PresentRecord*>(
      mmap(nullptr, sizeof(PresentRecord), PROT_READ | PROT_WRITE, MAP_SHARED, recordFd, 0));
  close(recordFd);

  std::vector<std::string> args{subject.program};
  args.insert(args.end(), subject.args.begin(), subject.args.end());
  if (subject.game) {
    const fs::path script = folder / "script.txt";
    std::ofstream(script) << place.script;
    for (const char* a : {"--data-dir", "", "--script", "", "--seed", "7", "--size", "540x960", "--ads", "none"}) args.emplace_back(a);
    args[args.size() - 9] = (folder / "data").string();
    args[args.size() - 7] = script.string();
    args.insert(args.end(), place.args.begin(), place.args.end());
    fs::create_directories(folder / "data");
  } else if (renderer.emptySoftware) {
    args.emplace_back("--software");
  }
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    if (entry.rfind("SDL_RENDER_DRIVER=", 0) == 0 || entry.rfind("SDL_FRAMEBUFFER_ACCELERATION=", 0) == 0) continue;
    env.push_back(entry);
  }
  env.push_back("VT_PRESENT_RECORD=" + recordFile.string());
  env.push_back("LD_PRELOAD=" + probe);
  env.push_back("XDG_CONFIG_HOME=" + (folder / "config").string());
  env.push_back("XDG_DATA_HOME=" + (folder / "data").string());
  env.push_back("SDL_AUDIODRIVER=dummy");
  if (subject.game) env.insert(env.end(), renderer.env.begin(), renderer.env.end());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const fs::path out = folder / "stdout.log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::int64_t started = monotonicNanoseconds();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
    std::perror(argv[0]);
    std::exit(2);
  }
  posix_spawn_file_actions_destroy(&actions);

  Sample sample;
  const auto alive = [pid] { return waitpid(pid, nullptr, WNOHANG) == 0; };
  const std::int64_t deadline = started + 20'000'000'000;
  while (record->first.load() == 0 && monotonicNanoseconds() < deadline) std::this_thread::sleep_for(std::chrono::microseconds(200));
  if (record->first.load() != 0) {
    sample.firstFrameMs = static_cast<double>(record->first.load() - started) / 1e6;
    bool reached = place.markers.empty();
    while (!reached && monotonicNanoseconds() < deadline) {
      sleepSeconds(0.02);
      reached = fileHas(out, place.markers) || fileHas(folder / "data" / "analytics.jsonl", place.markers);
    }
    sleepSeconds(place.settleSeconds);
    const double span = std::min(seconds, place.maxSeconds);
    const double cpu0 = cpuSeconds(pid);
    const std::int64_t presents0 = record->count.load();
    const std::int64_t t0 = monotonicNanoseconds();
    sleepSeconds(span);
    const double cpu1 = cpuSeconds(pid);
    const std::int64_t t1 = monotonicNanoseconds();
    sample.rssMb = rssMegabytes(pid);
    const double measured = static_cast<double>(t1 - t0) / 1e9;
    sample.cpuPerSecond = (cpu1 - cpu0) / measured;
    sample.presentsPerSecond = static_cast<double>(record->count.load() - presents0) / measured;
    if (record->second.load() != 0) sample.secondGapMs = static_cast<double>(record->second - record->first) / 1e6;
    sample.reached = reached;
  }
  const std::int64_t asked = monotonicNanoseconds();
  if (alive()) kill(pid, SIGTERM);
  int status = 0;
  for (const std::int64_t hard = asked + 5'000'000'000; waitpid(pid, &status, WNOHANG) == 0;) {
    if (monotonicNanoseconds() > hard) kill(pid, SIGKILL);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  sample.exitMs = static_cast<double>(monotonicNanoseconds() - asked) / 1e6;
  munmap(record, sizeof(PresentRecord));
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return sample;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

Sample medianOf(const std::vector<Sample>& runs) {
  Sample m;
  auto pick = [&](double Sample::*field) {
    std::vector<double> v;
    for (const Sample& s : runs) v.push_back(s.*field);
    return median(v);
  };
  m.firstFrameMs = pick(&Sample::firstFrameMs);
  m.secondGapMs = pick(&Sample::secondGapMs);
  m.cpuPerSecond = pick(&Sample::cpuPerSecond);
  m.rssMb = pick(&Sample::rssMb);
  m.presentsPerSecond = pick(&Sample::presentsPerSecond);
  m.exitMs = pick(&Sample::exitMs);
  m.reached = std::all_of(runs.begin(), runs.end(), [](const Sample& s) { return s.reached; });
  return m;
}

std::string taps() {
  // Shots every 0.2 s until the level ends one way or the other.
  std::string s;
  for (int i = 0; i < 40; ++i) s += "tap 270 860\nwait 0.2\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3;
  double seconds = 3.0;
  std::vector<Subject> games{{"game", VT_GAME_BINARY, {}, true}};
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--seconds" && i + 1 < argc) seconds = std::max(0.5, std::atof(argv[++i]));
    else if (a == "--vs" && i + 1 < argc) games.push_back({"vs", argv[++i], {}, true});
    else if (a == "--only" && i + 1 < argc) only.emplace_back(argv[++i]);
    else {
      std::fprintf(stderr,
                   "usage: bench_player_window [--runs N] [--seconds S] [--vs OTHER_VOLTRANE] "
                   "[--only chosen|opengl|software]...\n");
      return 2;
    }
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_player_window: needs a display (Xvfb :N & DISPLAY=:N)\n");
    return 2;
  }
  const std::string probe = VT_PRESENT_PROBE;
  const Subject empty{"empty", VT_EMPTY_WINDOW, {}, false};
  const std::vector<Renderer> renderers{
      {"chosen", {}, true},
      {"opengl", {"SDL_RENDER_DRIVER=opengl"}, false},
      {"software", {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"}, true},
  };
  const std::string kCollect = "wait 0.3\nclick on_get_reward\n";
  const std::vector<Place> places{
      // A fresh save opens the daily reward first: it is collected, and its coins land.
      {"main", kCollect + "wait 600\n", {}, {}, 3.0, 1e9},
      // A level with a turning ring, built at launch with shots allowed.
      {"match", "wait 600\n", {"--level", "8"}, {"关卡开始"}, 1.0, 1e9},
      // The skin window over the main screen: its turning models redraw every frame.
      {"skins", kCollect + "wait 2\nclick OpenSkinUI\nwait 600\n", {}, {}, 4.5, 1e9},
      {"result", kCollect + "wait 2\nclick GameStart\nwait 0.3\n" + taps() + "wait 600\n", {}, {"关卡胜利", "关卡失败"}, 0.3, 2.0},
  };
  std::printf("%-9s %-6s %-6s %9s %8s %8s %8s %8s %8s %8s %8s\n", "renderer", "place", "who", "first ms",
              "x empty", "2nd gap", "cpu/s", "x empty", "RSS MB", "x empty", "exit ms");
  for (const Renderer& renderer : renderers) {
    if (!only.empty() && std::find(only.begin(), only.end(), renderer.name) == only.end()) continue;
    std::vector<Sample> emptyRuns;
    for (int r = 0; r < runs; ++r) emptyRuns.push_back(runOnce(empty, renderer, places[0], probe, seconds));
    const Sample e = medianOf(emptyRuns);
    std::printf("%-9s %-6s %-6s %9.1f %8s %8.1f %8.3f %8s %8.1f %8s %8.1f   %.0f presents/s\n", renderer.name.c_str(),
                "idle", "empty", e.firstFrameMs, "", e.secondGapMs, e.cpuPerSecond, "", e.rssMb, "", e.exitMs,
                e.presentsPerSecond);
    for (const Place& place : places) {
      for (const Subject& game : games) {
        std::vector<Sample> gameRuns;
        for (int r = 0; r < runs; ++r) gameRuns.push_back(runOnce(game, renderer, place, probe, seconds));
        const Sample g = medianOf(gameRuns);
        std::printf("%-9s %-6s %-6s %9.1f %8.2f %8.1f %8.3f %8.2f %8.1f %8.2f %8.1f   %.0f presents/s%s\n",
                    renderer.name.c_str(), place.name.c_str(), game.label.c_str(), g.firstFrameMs,
                    g.firstFrameMs / e.firstFrameMs, g.secondGapMs, g.cpuPerSecond,
                    e.cpuPerSecond > 0 ? g.cpuPerSecond / e.cpuPerSecond : 0.0, g.rssMb, g.rssMb / e.rssMb, g.exitMs,
                    g.presentsPerSecond, g.reached ? "" : "  (place not reached)");
        std::fflush(stdout);
      }
    }
  }
  return 0;
}
