/*
 * Checks that a model's joints are posed from a state name, a speed and a time, and that direction
 * and place become matrices. The pose tests share one loaded model and compare whole poses joint
 * by joint, or follow a point one unit down each leg. The transform test needs no model and checks
 * the axes of the matrices directly.
 */
#include "platform/render/animation.hpp"
#include "platform/render/model_library.hpp"
#include "platform/render/transform.hpp"

#include <gtest/gtest.h>

namespace vt::render {
namespace {

// Where a joint's child point one unit down its length ends up, in model space.
glm::vec3 tipOf(const std::vector<glm::mat4>& pose, int joint) { return glm::vec3(pose[static_cast<std::size_t>(joint)] * glm::vec4(0.f, -1.f, 0.f, 1.f)); }

// The size check returns from this helper only, which keeps the loop inside both vectors; the
// calling test carries on. glm indexes the column first, then the row.
void expectSamePose(const std::vector<glm::mat4>& a, const std::vector<glm::mat4>& b, const char* what) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t j = 0; j < a.size(); ++j) {
    for (int c = 0; c < 4; ++c) {
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[j][c][r], b[j][c][r], 1e-4f) << what << " joint " << j;
    }
  }
}

class AnimationTest : public ::testing::Test {
 protected:
  ModelLibrary models_{VT_ASSET_DIR "/models"};
  // A reference into models_, so models_ must stay declared above it: members are initialised in
  // the order of declaration, and the joint indices below need the model in turn.
  const ModelAsset& model_ = models_.get("Classic_01");
  const int legL_ = model_.jointIndex("leg_l");
  const int legR_ = model_.jointIndex("leg_r");
};

TEST_F(AnimationTest, AnyStateButRunningHoldsTheRestPose) {
  const auto rest = computePose(model_, {});
  // The last name differs from the running state only in case, so the match has to be exact.
  for (const char* state : {"", "Idle", "running"}) {
    expectSamePose(computePose(model_, {state, 0.6f, 0.37f}), rest, state);
  }
}

TEST_F(AnimationTest, RunningSwingsTheLegsInOppositeDirections) {
  bool leftAheadSeen = false, rightAheadSeen = false;
  for (float t = 0.f; t < 1.f; t += 0.05f) {
    const auto pose = computePose(model_, {kRunningState, 0.6f, t});
    const float left = tipOf(pose, legL_).z;
    const float right = tipOf(pose, legR_).z;
    // The legs never reach forward together.
    EXPECT_LE(left * right, 1e-4f) << "t = " << t;
    leftAheadSeen = leftAheadSeen || left > 0.1f;
    rightAheadSeen = rightAheadSeen || right > 0.1f;
  }
  EXPECT_TRUE(leftAheadSeen);
  EXPECT_TRUE(rightAheadSeen);
}

TEST_F(AnimationTest, StrideRateScalesWithSpeed) {
  for (const float t : {0.1f, 0.23f, 0.5f}) {
    // Speed times time sets the stride: 1.2 at t = 0.1 and 0.6 at t = 0.2 both give 0.12.
    expectSamePose(computePose(model_, {kRunningState, 1.2f, t}), computePose(model_, {kRunningState, 0.6f, 2.f * t}), "double speed");
  }
  // At zero speed the run holds its first frame.
  expectSamePose(computePose(model_, {kRunningState, 0.f, 0.7f}), computePose(model_, {kRunningState, 0.f, 0.f}), "zero speed");
}

TEST(Transform, LookRotationPointsZAlongForwardAndKeepsUpwards) {
  const glm::mat4 identity = lookRotation({0.f, 0.f, 1.f});
  EXPECT_EQ(identity, glm::mat4(1.f));

  const glm::vec3 forward = glm::normalize(glm::vec3(0.f, -1.f, -0.2f));
  // The direction goes in unnormalised, with a length of about 1.02, yet the z axis must come out
  // as a unit vector.
  const glm::mat4 facing = lookRotation({0.f, -1.f, -0.2f});
  const glm::vec3 z(facing[2]), y(facing[1]), x(facing[0]);
  EXPECT_NEAR(glm::distance(z, forward), 0.f, 1e-5f);
  EXPECT_NEAR(glm::dot(y, z), 0.f, 1e-5f);
  // Heads point mostly at the camera (towards -z) and a little up the screen.
  EXPECT_LT(y.z, -0.9f);
  EXPECT_GT(y.y, 0.f);
  // x = y cross z means a right-handed basis, so the model is turned and not mirrored.
  EXPECT_NEAR(glm::distance(x, glm::cross(y, z)), 0.f, 1e-5f);

  // The place is given at z = 0 and comes out at 0.5, and the y axis has length 2, so models are
  // drawn at twice their size.
  const glm::mat4 world = characterWorld({1.f, 2.f, 0.f});
  EXPECT_NEAR(glm::distance(glm::vec3(world[3]), glm::vec3(1.f, 2.f, 0.5f)), 0.f, 1e-5f);
  EXPECT_NEAR(glm::length(glm::vec3(world[1])), 2.f, 1e-5f);
}

}  // namespace
}  // namespace vt::render
