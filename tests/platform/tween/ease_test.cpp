/*
 * Compares the easing curves with formulas written out independently here, and checks the
 * numbering that turns stored integers into curves. A few curves are sampled at four points, while
 * the end points are checked for all 31 numbers. Numbers outside that range have to throw.
 */
#include "platform/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace vt {
namespace {

// Four parabolas in a row. Since 7.5625 is 2.75 squared, the first reaches exactly 1 at t = 1 /
// 2.75. The later branches shift t to the middle of their arc, where the value dips to 0.75,
// 0.9375 and 0.984375 before rising to 1 again.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float inOutExpo(float t) {
  // The ends are special cases because the power term does not reach them: at t = 0 it would give
  // 2^-10 / 2, about 0.0005, far beyond the 1e-5 tolerance of the comparison.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

struct CurveCase {
  Ease ease;
  std::function<float(float)> closedForm;
};

TEST(Ease, CurvesMatchTheirClosedForms) {
  const CurveCase cases[] = {
      {Ease::Linear, [](float t) { return t; }},
      {Ease::InQuad, [](float t) { return t * t; }},
      {Ease::OutQuad, [](float t) { return 1 - (1 - t) * (1 - t); }},
      {Ease::InCirc, [](float t) { return 1 - std::sqrt(1 - t * t); }},
      {Ease::OutBounce, outBounce},
      {Ease::InOutExpo, inOutExpo},
  };
  for (const CurveCase& c : cases) {
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
      EXPECT_NEAR(evaluateEase(c.ease, t), c.closedForm(t), 1e-5f) << easeName(c.ease) << " at t=" << t;
    }
  }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The exponential curves' textbook formula misses both ends by 2^-10.
  for (int n = 1; n <= 31; ++n) {
    const Ease ease = easeFromNumber(n);
    // Exact comparison on purpose: a tween has to land on its end value, not near it.
    EXPECT_EQ(evaluateEase(ease, 0.0f), 0.0f) << easeName(ease);
    EXPECT_EQ(evaluateEase(ease, 1.0f), 1.0f) << easeName(ease);
    EXPECT_EQ(evaluateEase(ease, 1.5f), 1.0f) << easeName(ease) << " clamps past the end";
  }
}

TEST(Ease, UnsetEvaluatesTheDefaultCurve) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  EXPECT_FLOAT_EQ(evaluateEase(Ease::Unset, 0.5f), evaluateEase(Ease::OutQuad, 0.5f));
}

TEST(Ease, StoredNumbersMapToTheirCurves) {
  const std::pair<int, Ease> cases[] = {{1, Ease::Linear},    {5, Ease::InQuad},     {6, Ease::OutQuad},
                                        {13, Ease::InOutQuart}, {19, Ease::InOutExpo}, {20, Ease::InCirc},
                                        {22, Ease::InOutCirc}, {29, Ease::InBounce},  {30, Ease::OutBounce},
                                        {31, Ease::InOutBounce}};
  for (const auto& [number, ease] : cases) {
    EXPECT_EQ(easeFromNumber(number), ease) << number;
    // The enumerator's value is the stored number itself, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(ease), number);
  }
  EXPECT_EQ(easeName(Ease::InOutExpo), "InOutExpo");
}

TEST(Ease, RefusedNumbersThrowNamingTheNumber) {
  // 0 and 32 lie just outside the accepted range of 1 to 31.
  for (int number : {0, 32, 35, -1}) {
    try {
      easeFromNumber(number);
      ADD_FAILURE() << number << " was accepted";
    } catch (const std::invalid_argument& e) {
      // The trailing space stops a longer number that begins with the same digits from matching.
      EXPECT_NE(std::string(e.what()).find("number " + std::to_string(number) + " "), std::string::npos)
          << e.what();
    }
  }
}

}  // namespace
}  // namespace vt
