#include "tune/tune_plot.hpp"

#include "tune/tune_criteria.hpp"

#include "platform/engine/offscreen_target.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui_renderer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace vt::tune {
namespace {

using ui::Color;

// The plot area inside the picture.
constexpr float kLeft = 100, kRight = kPlotWidth - 100, kTop = 110, kBottom = kPlotHeight - 90;
// The target: from this level on, the pass rate stays in the band.
constexpr int kBandFrom = 100;
constexpr double kBandLow = 35, kBandHigh = 75;

const Color kInk = Color::hex(0x27436e);
const Color kGrid = Color::hex(0xd5dde8);
const Color kPass = Color::hex(0x42a5ff);
const Color kPassLine = Color::hex(0x1a6fc2);
const Color kPractised = Color::hex(0x2e9e5b);
const Color kPractisedLine = Color::hex(0x1b6e3c);
const Color kSeconds = Color::hex(0xff9f1c);
const Color kBand = Color::hex(0x3ddc97, 0.18f);
const Color kUnwinnableMark = Color::hex(0x263238);
const Color kWallMark = Color::hex(0xe53935);
const Color kPlateauMark = Color::hex(0x8a4dff, 0.35f);

class Plot {
 public:
  explicit Plot(const std::vector<LevelRow>& rows)
      : rows_(rows), canvas_({.referenceResolution = {kPlotWidth, kPlotHeight}, .match = 0, .screenSize = {kPlotWidth, kPlotHeight}}) {
    first_ = rows.front().params.level;
    last_ = rows.back().params.level;
    for (const LevelRow& r : rows) maxSeconds_ = std::max(maxSeconds_, r.outcome.medianSeconds);
    maxSeconds_ = niceCeiling(std::max(maxSeconds_, 1.0));
  }

  ui::Canvas& draw() {
    box(0, 0, kPlotWidth, kPlotHeight, Color::hex(0xffffff));
    box(kLeft, kTop, kRight - kLeft, kBottom - kTop, Color::hex(0xf4f7fb));
    band();
    grid();
    marks();
    series();
    legend();
    return canvas_;
  }

 private:
  static double niceCeiling(double v) {
    const double step = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
      if (m * step >= v) return m * step;
    }
    return 10 * step;
  }

  float x(double level) const {
    const double span = std::max(1, last_ - first_);
    return static_cast<float>(kLeft + (level - first_) / span * (kRight - kLeft));
  }
  float yRate(double percent) const { return static_cast<float>(kBottom - percent / 100.0 * (kBottom - kTop)); }
  float ySeconds(double s) const { return static_cast<float>(kBottom - s / maxSeconds_ * (kBottom - kTop)); }
  float columnWidth() const { return std::max(1.f, (kRight - kLeft) / static_cast<float>(rows_.size())); }

  void box(float left, float top, float w, float h, Color color) {
    ui::ImageDef def;
    def.widget.rect = ui::RectDef::at(ui::Anchor::TopLeft, {left, top}, {std::max(w, 1.f), std::max(h, 1.f)});
    def.widget.color = color;
    def.raycastTarget = false;
    canvas_.root().add<ui::Image>(def);
  }

  void text(const std::string& s, float left, float top, float w, float h, float size, ui::HAlign align,
            Color color = kInk, bool bold = false) {
    ui::LabelDef def;
    def.widget.rect = ui::RectDef::at(ui::Anchor::TopLeft, {left, top}, {w, h});
    def.widget.color = color;
    def.text = s;
    def.fontSize = size;
    def.bold = bold;
    def.hAlign = align;
    canvas_.root().add<ui::Label>(def);
  }

  void band() {
    if (last_ < kBandFrom) return;
    const float from = x(std::max(first_, kBandFrom));
    box(from, yRate(kBandHigh), kRight - from, yRate(kBandLow) - yRate(kBandHigh), kBand);
  }

  void grid() {
    for (int p = 0; p <= 100; p += 25) {
      box(kLeft, yRate(p), kRight - kLeft, 1, kGrid);
      text(fmt::format("{}%", p), 0, yRate(p) - 15, kLeft - 12, 30, 24, ui::HAlign::Right, kPassLine);
      const double s = maxSeconds_ * p / 100.0;
      text(fmt::format("{:g} s", s), kRight + 12, yRate(p) - 15, 100 - 12, 30, 24, ui::HAlign::Left, kSeconds);
    }
    const int span = last_ - first_;
    const int step = span >= 600 ? 100 : span >= 120 ? 20 : span >= 30 ? 5 : 1;
    for (int level = first_; level <= last_; ++level) {
      if (level % step != 0 && level != first_) continue;
      box(x(level), kBottom, 1, 8, kInk);
      text(fmt::format("{}", level), x(level) - 40, kBottom + 10, 80, 30, 22, ui::HAlign::Center);
    }
    box(kLeft, kBottom, kRight - kLeft, 2, kInk);
    box(kLeft, kTop, 2, kBottom - kTop, kInk);
    text("level", kLeft, kBottom + 44, kRight - kLeft, 34, 26, ui::HAlign::Center);
  }

  void marks() {
    const float w = std::max(2.f, columnWidth());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      const LevelRow& r = rows_[i];
      const float at = x(r.params.level);
      if (r.flags & kPlateau) box(at - w / 2, kBottom - 14, w, 14, kPlateauMark);
      if (r.flags & kUnwinnable) box(at - w / 2, kTop, w, kBottom - kTop, kUnwinnableMark.withAlpha(0.5f));
      if (r.flags & kWall) {
        box(at - 4, yRate(r.outcome.passRate()) - 4, 9, 9, kWallMark);
        box(at - 1, kTop, 2, 10, kWallMark);
      }
    }
  }

  // Dots at each level's rate and a step line through the mean of nine levels: along each level's
  // column at its mean, then up or down to the next one's.
  void curve(const std::vector<double>& rates, Color dots, Color line) {
    const std::vector<double> smooth = NineLevelMeans(rates);
    // Few levels get bigger dots.
    const float dot = rows_.size() > 400 ? 3.f : 5.f;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      box(x(rows_[i].params.level) - dot / 2, yRate(rates[i]) - dot / 2, dot, dot, dots);
    }
    for (std::size_t i = 0; i + 1 < rows_.size(); ++i) {
      const float at = x(rows_[i].params.level);
      const float to = x(rows_[i + 1].params.level);
      const float y = yRate(smooth[i]);
      const float next = yRate(smooth[i + 1]);
      box(at, y - 1.5f, to - at, 3, line);
      box(to - 1.5f, std::min(y, next) - 1.5f, 3, std::abs(next - y) + 3, line);
    }
  }

  void series() {
    const float dot = rows_.size() > 400 ? 3.f : 5.f;
    for (const LevelRow& r : rows_) {
      if (r.outcome.medianSeconds >= 0) {
        box(x(r.params.level) - dot / 2, ySeconds(r.outcome.medianSeconds) - dot / 2, dot, dot, kSeconds);
      }
    }
    if (practisedRuns() > 0) {
      std::vector<double> practised;
      for (const LevelRow& r : rows_) practised.push_back(std::max(0.0, r.outcome.practisedRate()));
      curve(practised, kPractised, kPractisedLine);
    }
    std::vector<double> firstTry;
    for (const LevelRow& r : rows_) firstTry.push_back(r.outcome.passRate());
    curve(firstTry, kPass, kPassLine);
  }

  int practisedRuns() const { return rows_.front().outcome.practisedRuns; }

  void legend() {
    const std::string practised =
        practisedRuns() > 0 ? fmt::format(", practised bot {} runs", practisedRuns()) : std::string();
    text(fmt::format("Levels {}-{}: first-try bot {} runs a level{}", first_, last_, rows_.front().outcome.runs,
                     practised),
         kLeft, 14, kRight - kLeft, 46, 34, ui::HAlign::Left, kInk, true);
    struct Item {
      Color color;
      const char* what;
    };
    const Item items[] = {{kPassLine, "first try (line: mean of 9)"},
                          {kPractisedLine, "practised"},
                          {kSeconds, "median s to pass"},
                          {kBand.withAlpha(0.6f), "target 35-75%"},
                          {kUnwinnableMark, "unwinnable"},
                          {kWallMark, "wall"},
                          {kPlateauMark.withAlpha(0.8f), "plateau"}};
    float left = kLeft;
    for (const Item& item : items) {
      box(left, 72, 22, 22, item.color);
      const std::string label = item.what;
      const float w = 16.f + 12.f * static_cast<float>(label.size());
      text(label, left + 28, 66, w, 34, 22, ui::HAlign::Left);
      left += 28 + w;
    }
  }

  const std::vector<LevelRow>& rows_;
  ui::Canvas canvas_;
  int first_ = 1;
  int last_ = 1;
  double maxSeconds_ = 1;
};

}  // namespace

bool WriteTunePlot(const std::vector<LevelRow>& rows, const std::filesystem::path& file) {
  if (rows.empty()) return false;
  try {
    Plot plot(rows);
    ui::Canvas& canvas = plot.draw();
    canvas.update();
    OffscreenTarget target({kPlotWidth, kPlotHeight});
    ui::UiRenderer renderer(target.renderer(), {.cacheShapes = false});
    renderer.draw(canvas);
    return target.savePng(file);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vt::tune
