#include "tune/tune_command.hpp"

#include "tune/tune_bot_settings.hpp"
#include "tune/tune_criteria.hpp"
#include "tune/tune_level_run.hpp"
#include "tune/tune_level_summary.hpp"
#include "tune/tune_plot.hpp"
#include "tune/tune_worker_pool.hpp"
#include "core/level/level_manager.hpp"
#include "core/level/level_setup.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/config_reader.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace vt::app {
namespace {

using tune::LevelRow;

std::vector<LevelRow> tableRows(const TuneOptions& options, const ConfigReader& scene, int first, int last) {
  LevelManager manager;
  ApplyLevelEdit(scene, options.assetDir);
  const int tmpLevel = scene.section("match").getInt("tmp_level");
  std::vector<LevelRow> rows;
  for (int level = first; level <= last; ++level) {
    const int entry = LevelTableIndex(level, tmpLevel);
    rows.push_back({tune::LevelParams::of(level, entry, manager.GetLevel(entry)), {}, 0});
  }
  return rows;
}

std::string clockText(double seconds) {
  const int s = static_cast<int>(seconds + 0.5);
  return fmt::format("{}:{:02}", s / 60, s % 60);
}

// One line that rewrites itself on a terminal; a line per tenth of the run elsewhere.
class Progress {
 public:
  Progress(std::ostream& out, int total, std::string what = "levels")
      : out_(out), total_(total), what_(std::move(what)), tty_(isatty(STDERR_FILENO) != 0) {}

  void levelDone() {
    ++done_;
    const double gone = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const int tenth = done_ * 10 / total_;
    if (!tty_ && tenth == lastTenth_ && done_ != total_) return;
    lastTenth_ = tenth;
    const double left = gone / done_ * (total_ - done_);
    out_ << (tty_ ? "\r" : "") << fmt::format("tune: {}/{} {}, {} gone, about {} to go   ", done_, total_,
                                              what_, clockText(gone), clockText(left))
         << (tty_ && done_ != total_ ? "" : "\n") << std::flush;
  }

  double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

 private:
  std::ostream& out_;
  int total_;
  std::string what_;
  bool tty_;
  int done_ = 0;
  int lastTenth_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

void listFlagged(const std::vector<LevelRow>& rows, std::ostream& out) {
  const unsigned kinds[] = {tune::kUnwinnable, tune::kWall, tune::kPlateau};
  for (unsigned kind : kinds) {
    std::vector<int> levels;
    for (const LevelRow& row : rows) {
      if (row.flags & kind) levels.push_back(row.params.level);
    }
    out << fmt::format("{}: {}", tune::FlagText(kind), levels.size());
    // Runs of consecutive levels as A-B, so a plateau reads as one stretch.
    for (std::size_t i = 0; i < levels.size();) {
      std::size_t j = i;
      while (j + 1 < levels.size() && levels[j + 1] == levels[j] + 1) ++j;
      out << (i == 0 ? " (" : ", ") << (i == j ? fmt::format("{}", levels[i]) : fmt::format("{}-{}", levels[i], levels[j]));
      i = j + 1;
      if (i == levels.size()) out << ')';
    }
    out << '\n';
  }
}

int countWalls(const std::vector<LevelRow>& rows) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const LevelRow& r) { return r.flags & tune::kWall; }));
}

// The rows a wall rests on that have not had `confirmRuns` runs of each bot the run plays.
std::vector<int> wallsToConfirm(const std::vector<LevelRow>& rows, int confirmRuns, bool practised) {
  std::vector<bool> wanted(rows.size(), false);
  for (const tune::Fault& fault : tune::FindFaults(rows)) {
    for (std::size_t j = fault.from; j <= fault.to; ++j) {
      const tune::LevelOutcome& o = rows[j].outcome;
      wanted[j] = wanted[j] || o.runs < confirmRuns || (practised && o.practisedRuns < confirmRuns);
    }
  }
  std::vector<int> more;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    if (wanted[j]) more.push_back(static_cast<int>(j));
  }
  return more;
}

}  // namespace

std::pair<int, int> ParseLevelRange(const std::string& text) {
  auto number = [&text](std::string_view part) {
    int value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 1) {
      throw std::invalid_argument("levels \"" + text + "\" are not A-B with 1 <= A <= B (e.g. 1-100)");
    }
    return value;
  };
  const std::string_view all(text);
  const auto dash = all.find('-');
  const int first = number(all.substr(0, dash));
  const int last = dash == std::string_view::npos ? first : number(all.substr(dash + 1));
  if (last < first) number("");
  // Rows are made for the whole range up front; past the cycle they would only repeat entries.
  if (last > kLastCycledLevel) {
    throw std::invalid_argument(fmt::format(
        "levels \"{}\" go past {}: every later level plays an entry that one of 1-{} already plays", text,
        kLastCycledLevel, kLastCycledLevel));
  }
  return {first, last};
}

int runTune(const TuneOptions& options, std::ostream& out, std::ostream& progressOut) {
  const auto [first, last] = ParseLevelRange(options.levels);
  if (options.runs < 1) throw std::invalid_argument("--runs must be 1 or more");
  if (options.practisedRuns < 0) throw std::invalid_argument("--practised must be 0 or more");
  log::setStdoutEnabled(false);

  const ConfigReader scene = ConfigReader::load(options.assetDir / "scene.toml");
  const tune::TuneSettings settings = tune::ReadTuneSettings(scene);
  std::vector<LevelRow> rows = tableRows(options, scene, first, last);
  const int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

  progressOut << fmt::format("tune: levels {}-{}, {} runs each, seed {}, {} workers\n", first, last, options.runs,
                             options.seed, jobs);
  // Plays rows[index[k]] for `runs` runs from run `firstRun` on; a row played before keeps only
  // its perfect bot's verdict and the work it cost.
  auto play = [&](const std::vector<int>& index, int firstRun, int runs, int practisedRuns, Progress& progress) {
    tune::RunInWorkers(
        jobs, static_cast<int>(index.size()),
        [&](int k) {
          const LevelRow& row = rows[static_cast<std::size_t>(index[static_cast<std::size_t>(k)])];
          return tune::PlayLevel(options.assetDir, row.params.level, firstRun, runs, practisedRuns, options.seed, settings)
              .encode();
        },
        [&](int k, const std::string& answer) {
          LevelRow& row = rows[static_cast<std::size_t>(index[static_cast<std::size_t>(k)])];
          tune::LevelOutcome fresh = tune::LevelOutcome::parse(answer);
          if (firstRun > 0) {
            fresh.winnable = row.outcome.winnable;
            fresh.perfectSeconds = row.outcome.perfectSeconds;
            fresh.workSeconds += row.outcome.workSeconds;
            if (practisedRuns == 0) {
              fresh.practisedRuns = row.outcome.practisedRuns;
              fresh.practisedPasses = row.outcome.practisedPasses;
            }
          }
          row.outcome = fresh;
          progress.levelDone();
        });
    tune::MarkFlags(rows);
  };
  std::vector<int> all(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) all[i] = static_cast<int>(i);
  Progress progress(progressOut, static_cast<int>(rows.size()));
  play(all, 0, options.runs, options.practisedRuns, progress);

  // A wall the first runs show is played afresh before it stands: the levels it rests on, new
  // runs only (of both bots when the run plays both), since the first ones carry the chance that
  // made it look like a wall. Fresh rates can break a criterion elsewhere, so again until every
  // wall stands on fresh runs.
  const int firstWalls = countWalls(rows);
  const bool practised = options.practisedRuns > 0;
  // Past every run index either bot played, so no fresh run repeats a first one.
  const int freshRun = std::max(options.runs, options.practisedRuns);
  int rechecked = 0;
  for (std::vector<int> more; options.confirmRuns > options.runs &&
                              !(more = wallsToConfirm(rows, options.confirmRuns, practised)).empty();) {
    Progress again(progressOut, static_cast<int>(more.size()),
                   fmt::format("levels under a wall, afresh at {} runs", options.confirmRuns));
    play(more, freshRun, options.confirmRuns, practised ? options.confirmRuns : 0, again);
    rechecked += static_cast<int>(more.size());
  }

  std::filesystem::create_directories(options.out);
  const std::filesystem::path tsv = options.out / "tune.tsv";
  std::ofstream file(tsv);
  tune::WriteTsv(rows, file);
  file.close();
  if (!file) throw std::runtime_error("tune: cannot write " + tsv.string());
  const std::filesystem::path png = options.out / "tune.png";
  if (!tune::WriteTunePlot(rows, png)) throw std::runtime_error("tune: cannot write " + png.string());

  double work = 0;
  for (const LevelRow& row : rows) work += row.outcome.workSeconds;
  out << fmt::format("tune: {} levels x {} runs in {:.1f} s on {} workers; a level takes {:.0f} ms of one core\n",
                     rows.size(), options.runs, progress.seconds(), jobs,
                     1000.0 * work / static_cast<double>(rows.size()));
  if (rechecked > 0) {
    out << fmt::format("walls at {} runs: {}; {} levels under them played afresh, {} runs each: {} stand\n",
                       options.runs, firstWalls, rechecked, options.confirmRuns, countWalls(rows));
  }
  listFlagged(rows, out);
  bool allPassed = true;
  for (const tune::Verdict& v : tune::JudgeCurve(rows)) {
    out << tune::VerdictText(v) << '\n';
    allPassed = allPassed && v.passed;
  }
  out << "wrote " << tsv.string() << " and " << png.string() << '\n';
  return options.check && !allPassed ? 1 : 0;
}

}  // namespace vt::app
