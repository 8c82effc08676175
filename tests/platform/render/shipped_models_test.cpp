/*
 * Loads the shipped character models from the asset folder and checks what they must have in
 * common: named joints, palette colours, and a height and footing within set limits. It then
 * compares palettes, so that the three players of a skin wear one kit yet can be told apart, and
 * skins can be told apart by their shirts. Model names are the skin name followed by _01 to _03.
 */
#include "platform/render/model_library.hpp"
#include "platform/render/model_loader.hpp"
#include "platform/render/showcase.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vt::render {
namespace {

// Skin and hair are left out because those may differ between players of one skin.
const char* const kKit[] = {"shirt", "trim", "shorts", "socks", "boots"};

float distance(glm::vec4 a, glm::vec4 b) { return glm::length(glm::vec3(a) - glm::vec3(b)); }

TEST(ShippedModels, EverySkinHasThreeLoadableRunners) {
  ModelLibrary models(VT_ASSET_DIR "/models");
  for (const std::string& skin : testing::shippedSkins()) {
    for (int i = 1; i <= 3; ++i) {
      const std::string name = fmt::format("{}_0{}", skin, i);
      ASSERT_TRUE(models.has(name)) << name;
      const ModelAsset* model = nullptr;
      // The pointer is set inside the assertion, and a throw ends the test, so the lines below
      // never use a null model.
      ASSERT_NO_THROW(model = &models.get(name)) << name;
      EXPECT_EQ(model->name, name);
      for (const char* joint : {"hips", "torso", "head", "arm_l", "arm_r", "leg_l", "leg_r"}) {
        EXPECT_GE(model->jointIndex(joint), 0) << name << " lacks " << joint;
      }
      for (const char* colour : {"skin", "hair", "shirt", "trim", "shorts", "socks", "boots"}) {
        EXPECT_TRUE(model->palette.contains(colour)) << name << " lacks " << colour;
      }
      // Feet on the ground, a little over one unit tall before the match's scale of 2.
      EXPECT_NEAR(model->boundsMin.y, 0.f, 0.03f) << name;
      EXPECT_GT(model->boundsMax.y, 1.f) << name;
      EXPECT_LT(model->boundsMax.y, 1.4f) << name;
    }
  }
}

TEST(ShippedModels, PlayersShareTheirKitAndKitsDifferBetweenSkins) {
  ModelLibrary models(VT_ASSET_DIR "/models");
  const auto& skins = testing::shippedSkins();
  for (const std::string& skin : skins) {
    const ModelAsset& first = models.get(skin + "_01");
    for (int i = 2; i <= 3; ++i) {
      // `first` is still used after this call, so the library must keep earlier references valid
      // while it loads more models.
      const ModelAsset& other = models.get(fmt::format("{}_0{}", skin, i));
      for (const char* colour : kKit) {
        EXPECT_EQ(first.palette.at(colour), other.palette.at(colour)) << other.name << " " << colour;
      }
      // Each player differs in skin tone, hair or build from the first.
      const bool differs = first.palette.at("skin") != other.palette.at("skin") ||
                           first.palette.at("hair") != other.palette.at("hair") || first.boundsMax != other.boundsMax;
      EXPECT_TRUE(differs) << other.name << " looks like " << first.name;
    }
  }
  for (std::size_t a = 0; a < skins.size(); ++a) {
    // Starting at a + 1 compares each pair once, 15 pairs for six skins.
    for (std::size_t b = a + 1; b < skins.size(); ++b) {
      const ModelAsset& one = models.get(skins[a] + "_01");
      const ModelAsset& two = models.get(skins[b] + "_01");
      // A difference of 0.2 in all three channels passes, at about 0.35, but 0.2 in one channel
      // alone does not.
      EXPECT_GT(distance(one.palette.at("shirt"), two.palette.at("shirt")), 0.3f) << skins[a] << " vs " << skins[b];
    }
  }
}

}  // namespace
}  // namespace vt::render
