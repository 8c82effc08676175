#include "tune/tune_criteria.hpp"

#include "core/level/level.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace vt::tune {
namespace {

constexpr int kMeanReach = 4;

// The rows whose level lies in [from, to].
std::vector<std::size_t> within(const std::vector<LevelRow>& rows, int from, int to) {
  std::vector<std::size_t> picked;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].params.level >= from && rows[i].params.level <= to) picked.push_back(i);
  }
  return picked;
}

std::string percent(double v) { return fmt::format("{:.1f} %", v); }

// The longest run of consecutive rows among `picked` for which `holds` is true: its length and
// its first and last level.
struct Stretch {
  int length = 0;
  int from = 0;
  int to = 0;
};
Stretch longest(const std::vector<LevelRow>& rows, const std::vector<std::size_t>& picked,
                const std::function<bool(std::size_t)>& holds) {
  Stretch best;
  int length = 0;
  int from = 0;
  for (std::size_t i : picked) {
    if (!holds(i)) {
      length = 0;
      continue;
    }
    if (length++ == 0) from = rows[i].params.level;
    if (length > best.length) best = {length, from, rows[i].params.level};
  }
  return best;
}

std::string stretchText(const Stretch& s) {
  if (s.length == 0) return "none";
  return s.from == s.to ? fmt::format("1 (level {})", s.from) : fmt::format("{} (levels {}-{})", s.length, s.from, s.to);
}

Verdict notPlayed(Verdict v, int from, int to) {
  v.judged = false;
  v.figure = fmt::format("levels {}-{} not played", from, to);
  return v;
}

}  // namespace

std::vector<double> NineLevelMeans(const std::vector<double>& rates) {
  std::vector<double> means(rates.size());
  for (std::size_t i = 0; i < rates.size(); ++i) {
    const std::size_t from = i >= kMeanReach ? i - kMeanReach : 0;
    const std::size_t to = std::min(rates.size() - 1, i + kMeanReach);
    double sum = 0;
    for (std::size_t j = from; j <= to; ++j) sum += rates[j];
    means[i] = sum / static_cast<double>(to - from + 1);
  }
  return means;
}

std::vector<Verdict> JudgeCurve(const std::vector<LevelRow>& rows) {
  std::vector<double> rates;
  for (const LevelRow& r : rows) rates.push_back(r.outcome.passRate());
  const std::vector<double> nine = NineLevelMeans(rates);
  auto rate = [&rates](std::size_t i) { return rates[i]; };
  auto level = [&rows](std::size_t i) { return rows[i].params.level; };
  auto meanOf = [&rate](const std::vector<std::size_t>& picked) {
    double sum = 0;
    for (std::size_t i : picked) sum += rate(i);
    return sum / static_cast<double>(picked.size());
  };
  const int last = std::numeric_limits<int>::max();
  std::vector<Verdict> verdicts;

  {
    Verdict v{"G1", "levels 1-10 each >= 80 %, mean >= 90 %", ""};
    const auto picked = within(rows, 1, 10);
    if (picked.empty()) {
      verdicts.push_back(notPlayed(v, 1, 10));
    } else {
      const std::size_t low = *std::min_element(picked.begin(), picked.end(), [&](auto a, auto b) { return rate(a) < rate(b); });
      const double mean = meanOf(picked);
      v.passed = rate(low) >= 80 && mean >= 90;
      v.figure = fmt::format("lowest {} (level {}), mean {}", percent(rate(low)), level(low), percent(mean));
      verdicts.push_back(v);
    }
  }
  {
    Verdict v{"G2", "levels 11-50 mean >= 70 %; levels 51-100 mean 50-75 %", ""};
    const auto early = within(rows, 11, 50);
    const auto later = within(rows, 51, 100);
    if (early.empty() && later.empty()) {
      verdicts.push_back(notPlayed(v, 11, 100));
    } else {
      std::string figure;
      if (!early.empty()) {
        const double m = meanOf(early);
        v.passed = v.passed && m >= 70;
        figure = fmt::format("11-50: {} over {} levels", percent(m), early.size());
      }
      if (!later.empty()) {
        const double m = meanOf(later);
        v.passed = v.passed && m >= 50 && m <= 75;
        figure += fmt::format("{}51-100: {} over {} levels", figure.empty() ? "" : "; ", percent(m), later.size());
      }
      v.figure = figure;
      verdicts.push_back(v);
    }
  }
  {
    Verdict v{"G3", "after level 100, the nine-level mean inside 35-75 % on at least 1045 of 1100 levels", ""};
    const auto picked = within(rows, 101, last);
    if (picked.empty()) {
      verdicts.push_back(notPlayed(v, 101, Level::maxLevel));
    } else {
      int inside = 0;
      for (std::size_t i : picked) inside += nine[i] >= 35 && nine[i] <= 75 ? 1 : 0;
      // The same share of the levels played, when the run played only some.
      const int needed = (1045 * static_cast<int>(picked.size()) + 1099) / 1100;
      v.passed = inside >= needed;
      v.figure = fmt::format("{} of {} (at least {})", inside, picked.size(), needed);
      verdicts.push_back(v);
    }
  }
  {
    Verdict v{"G4", "no level under 10 %; the practised bot passes every level at least 50 %; the perfect bot wins every level", ""};
    const auto all = within(rows, 1, last);
    std::size_t low = 0;
    int practisedLevels = 0;
    int practisedUnder = 0;
    std::size_t practisedLow = 0;
    int lost = 0;
    std::vector<int> unwinnable;
    for (std::size_t i : all) {
      if (rate(i) < rate(low)) low = i;
      const LevelOutcome& o = rows[i].outcome;
      if (o.practisedRuns > 0) {
        if (practisedLevels++ == 0 || o.practisedRate() < rows[practisedLow].outcome.practisedRate()) practisedLow = i;
        practisedUnder += o.practisedRate() < kPractisedLowestRate ? 1 : 0;
      }
      if (!o.winnable) {
        ++lost;
        if (unwinnable.size() < 5) unwinnable.push_back(level(i));
      }
    }
    v.passed = rate(low) >= kLowestRate && practisedUnder == 0 && lost == 0;
    v.figure = fmt::format("lowest {} (level {}); practised: ", percent(rate(low)), level(low));
    v.figure += practisedLevels == 0 ? "not played"
                                     : fmt::format("lowest {} (level {}), {} levels under 50 %",
                                                   percent(rows[practisedLow].outcome.practisedRate()),
                                                   level(practisedLow), practisedUnder);
    v.figure += fmt::format("; perfect: {} of {} won", all.size() - static_cast<std::size_t>(lost), all.size());
    if (!unwinnable.empty()) v.figure += fmt::format(" (not: {})", fmt::join(unwinnable, ", "));
    verdicts.push_back(v);
  }
  {
    Verdict v{"G5", "never three levels in a row under 25 %", ""};
    const Stretch s = longest(rows, within(rows, 1, last), [&](std::size_t i) { return rate(i) < kHardRate; });
    v.passed = s.length < kHardRunLength;
    v.figure = "longest run under 25 %: " + stretchText(s);
    verdicts.push_back(v);
  }
  {
    Verdict v{"G6", "after level 10, never more than four levels in a row under 60 %", ""};
    const auto picked = within(rows, kEasyLevels + 1, last);
    if (picked.empty()) {
      verdicts.push_back(notPlayed(v, kEasyLevels + 1, Level::maxLevel));
    } else {
      const Stretch s = longest(rows, picked, [&](std::size_t i) { return rate(i) < kBelowRate; });
      v.passed = s.length < kBelowRunLength;
      v.figure = "longest run under 60 %: " + stretchText(s);
      verdicts.push_back(v);
    }
  }
  {
    Verdict v{"G7", "after level 100, never more than ten levels in a row with a nine-level mean over 80 %", ""};
    const auto picked = within(rows, 101, last);
    if (picked.empty()) {
      verdicts.push_back(notPlayed(v, 101, Level::maxLevel));
    } else {
      const Stretch s = longest(rows, picked, [&](std::size_t i) { return nine[i] > 80; });
      v.passed = s.length <= 10;
      v.figure = "longest run of nine-level means over 80 %: " + stretchText(s);
      verdicts.push_back(v);
    }
  }
  {
    Verdict v{"G8", "the nine-level mean never falls more than 25 points within ten levels", ""};
    double worst = 0;
    std::size_t worstFrom = 0, worstTo = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = i + 1; j < rows.size() && j <= i + kFallReach; ++j) {
        if (nine[i] - nine[j] > worst) {
          worst = nine[i] - nine[j];
          worstFrom = i;
          worstTo = j;
        }
      }
    }
    v.passed = worst <= kFallPoints;
    v.figure = worst > 0 ? fmt::format("largest fall {:.1f} points (levels {} to {})", worst, level(worstFrom), level(worstTo))
                         : "no fall";
    verdicts.push_back(v);
  }
  return verdicts;
}

std::vector<Fault> FindFaults(const std::vector<LevelRow>& rows) {
  std::vector<double> rates;
  for (const LevelRow& r : rows) rates.push_back(r.outcome.passRate());
  const std::vector<double> nine = NineLevelMeans(rates);
  const std::size_t n = rows.size();
  std::vector<Fault> faults;
  auto add = [&faults](std::size_t row, std::size_t from, std::size_t to) {
    if (!faults.empty() && faults.back().row == row) {
      faults.back().from = std::min(faults.back().from, from);
      faults.back().to = std::max(faults.back().to, to);
    } else {
      faults.push_back({row, from, to});
    }
  };
  // A run of at least `length` levels for which `holds` is true, starting at i.
  auto runFault = [&](std::size_t i, const std::function<bool(std::size_t)>& holds, int length) {
    if (i > 0 && holds(i - 1)) return;
    std::size_t j = i;
    while (j < n && holds(j)) ++j;
    if (j - i >= static_cast<std::size_t>(length)) add(i, i, j - 1);
  };
  auto hard = [&rates](std::size_t i) { return rates[i] < kHardRate; };
  auto below = [&](std::size_t i) { return rows[i].params.level > kEasyLevels && rates[i] < kBelowRate; };
  // The level within reach before i whose mean the mean at i fell furthest from, if too far.
  auto fallFrom = [&](std::size_t i) -> std::optional<std::size_t> {
    std::optional<std::size_t> top;
    for (std::size_t j = i > static_cast<std::size_t>(kFallReach) ? i - kFallReach : 0; j < i; ++j) {
      if (nine[j] - nine[i] > kFallPoints && (!top || nine[j] > nine[*top])) top = j;
    }
    return top;
  };
  const std::size_t reach = kMeanReach;
  std::optional<std::size_t> fellBefore;
  for (std::size_t i = 0; i < n; ++i) {
    const LevelOutcome& o = rows[i].outcome;
    if (rates[i] < kLowestRate || (o.practisedRuns > 0 && o.practisedRate() < kPractisedLowestRate)) add(i, i, i);
    runFault(i, hard, kHardRunLength);
    runFault(i, below, kBelowRunLength);
    const std::optional<std::size_t> fell = fallFrom(i);
    if (fell && !fellBefore) add(i, *fell >= reach ? *fell - reach : 0, std::min(n - 1, i + reach));
    fellBefore = fell;
  }
  return faults;
}

std::string VerdictText(const Verdict& v) {
  const char* word = !v.judged ? "----" : v.passed ? "pass" : "FAIL";
  return fmt::format("{} {}  {}: {}", v.name, word, v.rule, v.figure);
}

}  // namespace vt::tune
