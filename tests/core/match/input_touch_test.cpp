// The touch gate: what a frame's presses raise, and who hears it.
#include "core/match/input_touch.hpp"
#include "match_test_support.hpp"
#include "platform/scene/scene.hpp"

#include <gtest/gtest.h>

namespace vt {
namespace {

struct GateCase {
  const char* name;
  bool blocked;
  std::vector<glm::vec2> presses;  // window pixels, top left origin, all in one frame
  std::vector<glm::vec2> raised;   // screen pixels, y from the bottom
};

class TouchGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(TouchGateTest, OneFrameRaisesAtMostTheFirstPressFlippedUpright) {
  const GateCase& c = GetParam();
  Scene scene;
  scene.input().setScreenSize({540, 960});
  auto& gate = scene.createObject("InputTouch").addComponent<InputTouch>();
  gate.BLOCK_INPUT = c.blocked;
  std::vector<glm::vec2> heard;
  InputTouch::OnTouchScreen.subscribe(&heard, [&](glm::vec2 v) { heard.push_back(v); });
  for (glm::vec2 p : c.presses) scene.input().pushPress(p);
  scene.runFrame(1.0 / 60);
  scene.runFrame(1.0 / 60);  // a held finger raises nothing more
  InputTouch::OnTouchScreen.unsubscribe(&heard);
  EXPECT_EQ(heard, c.raised);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, TouchGateTest,
    ::testing::Values(GateCase{"NoPress", false, {}, {}},
                      GateCase{"OnePress", false, {{100, 900}}, {{100, 60}}},
                      GateCase{"SecondFingerIgnored", false, {{10, 20}, {300, 400}}, {{10, 940}}},
                      GateCase{"ClosedGate", true, {{100, 900}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TouchEvent, UnsubscribeRemovesOnlyThatHandlersKey) {
  TouchEvent event;
  int a = 0, b = 0;
  event.subscribe(&a, [&](glm::vec2) { ++a; });
  event.subscribe(&a, [&](glm::vec2) { ++a; });
  event.subscribe(&b, [&](glm::vec2) { ++b; });
  event.raise({});
  event.unsubscribe(&a);
  event.raise({});
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(event.subscriberCount(), 1u);
}

class MatchGateTest : public test::MatchTest {};

TEST_F(MatchGateTest, TheControllerListensOnceAndLeavesWithItsWorld) {
  EXPECT_EQ(InputTouch::OnTouchScreen.subscriberCount(), 1u);
  gm().awake();  // a second creation replaces the earlier subscription
  EXPECT_EQ(InputTouch::OnTouchScreen.subscriberCount(), 1u);
  world.reset();
  EXPECT_EQ(InputTouch::OnTouchScreen.subscriberCount(), 0u);
}

}  // namespace
}  // namespace vt
