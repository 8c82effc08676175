#include "tune/tune_level_summary.hpp"

#include "core/level/level.hpp"
#include "tune/tune_criteria.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace vt::tune {

LevelParams LevelParams::of(int level, int entry, const Level& table) {
  return {level,
          entry,
          table.levelNumber,
          table.ballNumber,
          table.playerNumber,
          table.keeper,
          table.smoothDecal,
          table.rotateDelay,
          table.rotateEaseType,
          table.rotateLoopType};
}

bool LevelParams::sameField(const LevelParams& o) const {
  return levelNumber % 2 == o.levelNumber % 2 && balls == o.balls && defenders == o.defenders && keeper == o.keeper && sway == o.sway &&
         turnSeconds == o.turnSeconds && ease == o.ease && loop == o.loop;
}

void LevelOutcome::setRuns(int played, std::vector<double> passTimes, double shotsFired) {
  std::sort(passTimes.begin(), passTimes.end());
  passSeconds = std::move(passTimes);
  runs = played;
  passes = static_cast<int>(passSeconds.size());
  shots = played > 0 ? shotsFired / played : 0.0;
  const std::size_t n = passSeconds.size();
  medianSeconds = n == 0 ? -1 : n % 2 ? passSeconds[n / 2] : 0.5 * (passSeconds[n / 2 - 1] + passSeconds[n / 2]);
}

std::string LevelOutcome::encode() const {
  std::string text = fmt::format("{} {} {:.17g} {:.17g} {} {:.17g} {:.17g} {} {}", runs, passes, medianSeconds, shots,
                                 winnable ? 1 : 0, perfectSeconds, workSeconds, practisedRuns, practisedPasses);
  for (double s : passSeconds) text += fmt::format(" {:.17g}", s);
  return text;
}

LevelOutcome LevelOutcome::parse(const std::string& text) {
  std::istringstream in(text);
  LevelOutcome o;
  int winnable = 0;
  const bool read = static_cast<bool>(in >> o.runs >> o.passes >> o.medianSeconds >> o.shots >> winnable >>
                                      o.perfectSeconds >> o.workSeconds >> o.practisedRuns >> o.practisedPasses) &&
                    o.passes >= 0 && o.passes <= o.runs && o.practisedPasses >= 0 &&
                    o.practisedPasses <= o.practisedRuns;
  if (read) o.passSeconds.resize(static_cast<std::size_t>(o.passes));
  for (double& s : o.passSeconds) in >> s;
  if (!read || in.fail() || !(in >> std::ws).eof()) {
    throw std::runtime_error("tune: a worker's answer \"" + text + "\" is not a level outcome");
  }
  o.winnable = winnable != 0;
  return o;
}

void MarkFlags(std::vector<LevelRow>& rows) {
  for (LevelRow& row : rows) row.flags = row.outcome.winnable ? 0u : kUnwinnable;
  for (const Fault& fault : FindFaults(rows)) rows[fault.row].flags |= kWall;
  // A stretch of levels that each repeat a field seen shortly before.
  auto repeats = [&rows](std::size_t i) {
    const std::size_t from = i >= kRepeatLookback ? i - kRepeatLookback : 0;
    for (std::size_t j = from; j < i; ++j) {
      if (rows[j].params.sameField(rows[i].params)) return true;
    }
    return false;
  };
  std::size_t runStart = 0;
  for (std::size_t i = 0; i <= rows.size(); ++i) {
    if (i < rows.size() && repeats(i)) continue;
    if (i - runStart >= static_cast<std::size_t>(kPlateauLevels)) {
      for (std::size_t j = runStart; j < i; ++j) rows[j].flags |= kPlateau;
    }
    runStart = i + 1;
  }
}

std::string FlagText(unsigned flags) {
  std::string text;
  auto add = [&text](const char* word) {
    if (!text.empty()) text += ',';
    text += word;
  };
  if (flags & kUnwinnable) add("unwinnable");
  if (flags & kWall) add("wall");
  if (flags & kPlateau) add("plateau");
  return text.empty() ? "-" : text;
}

void WriteTsv(const std::vector<LevelRow>& rows, std::ostream& out) {
  out << "level\tentry\tlevel_number\tballs\tdefenders\tkeeper\tsway\tpasses\truns\tpass_rate\tmedian_seconds\t"
         "shots\tpractised_passes\tpractised_runs\tpractised_rate\tperfect\tperfect_seconds\tflags\n";
  for (const LevelRow& row : rows) {
    const LevelParams& p = row.params;
    const LevelOutcome& o = row.outcome;
    const std::string median = o.medianSeconds < 0 ? "-" : fmt::format("{:.2f}", o.medianSeconds);
    const std::string practised = o.practisedRuns > 0 ? fmt::format("{:.1f}", o.practisedRate()) : "-";
    out << fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:.1f}\t{}\t{:.2f}\t{}\t{}\t{}\t{}\t{:.2f}\t{}\n", p.level,
                       p.entry, p.levelNumber, p.balls, p.defenders, p.keeper, p.sway ? 1 : 0, o.passes, o.runs,
                       o.passRate(), median, o.shots, o.practisedPasses, o.practisedRuns, practised,
                       o.winnable ? "passed" : "unwinnable", o.perfectSeconds, FlagText(row.flags));
  }
}

}  // namespace vt::tune
