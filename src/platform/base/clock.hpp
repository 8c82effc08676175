#pragma once
// Game time (scaled), real time and the frame-rate target.

namespace vt {

class Clock {
 public:
  /// The physics step is fixed, whatever the frame rate.
  static constexpr double kFixedStep = 1.0 / 60.0;

  /// Moves both clocks on by one frame of `realSeconds`.
  void advance(double realSeconds);

  double gameTime() const { return gameTime_; }
  double realTime() const { return realTime_; }
  double deltaTime() const { return deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  long long frameCount() const { return frameCount_; }

  double timeScale() const { return timeScale_; }
  void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

 private:
  double gameTime_ = 0;
  double realTime_ = 0;
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double timeScale_ = 1;
  int targetFrameRate_ = 60;
  long long frameCount_ = 0;
};

}  // namespace vt
