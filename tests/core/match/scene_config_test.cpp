// The shipped scene file reads cleanly, and bad data names the file, the key and what was
// expected.
#include "core/match/match_world.hpp"
#include "core/match/scene_config.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/config_reader.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vt {
namespace {

// Loads the shipped scene file for the tuning checks, and damages its text in one place at a time
// to see that reading stops with a useful message. Each damaged case replaces a piece of the real
// file, so the rest of the data stays valid and the error can come from that piece alone. A last
// test builds a small asset folder of its own, in which the skin table names a model that has no
// file.
std::string shippedScene() {
  std::ifstream in(std::filesystem::path(VT_ASSET_DIR) / "scene.toml");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SceneConfig, TheShippedSceneHoldsSensibleTuning) {
  const MatchConfig c = LoadMatchConfig(std::filesystem::path(VT_ASSET_DIR) / "scene.toml");
  EXPECT_FLOAT_EQ(c.cameraHalfHeight, 10.f);
  EXPECT_GE(c.aaColors.size(), 3u);
  EXPECT_NEAR(c.dotY, -7.f, 0.5f);
  EXPECT_FLOAT_EQ(c.ball.ballForce, 40.f);
  // Mass of a disc, density times pi r squared. Force over mass is the launch speed: 40 / 18 needs
  // a mass of about 2.22, so a change to radius, density or force has to keep the three in step.
  const float mass = c.ball.body.density * 3.14159265f * c.ball.body.radius * c.ball.body.radius;
  EXPECT_NEAR(c.ball.ballForce / mass, 18.f, 0.5f) << "flight speed";
  EXPECT_EQ(c.ballLayer, 12);
  EXPECT_EQ(c.hitGoal.name, "HitGoalPS");
  EXPECT_EQ(c.hitPlayer.name, "HitPlayerPS");
  // Any other value would play one table entry for every level.
  EXPECT_EQ(c.tmp_level, 0);
}

struct BadData {
  const char* name;
  std::string from;  // text of the shipped file to replace
  std::string to;
  std::string message;  // expected in the error
};

class BadSceneTest : public ::testing::TestWithParam<BadData> {};

TEST_P(BadSceneTest, StopsWithFileKeyAndExpectation) {
  const BadData& bad = GetParam();
  std::string text = shippedScene();
  // find() takes the first match, so `from` must occur first at the place the case is about.
  const auto at = text.find(bad.from);
  // Without this, a rewording of the scene file would leave the text undamaged and the case would
  // fail for the wrong reason.
  ASSERT_NE(at, std::string::npos) << bad.from;
  text.replace(at, bad.from.size(), bad.to);
  try {
    // Parsing sits inside the try as well, because the syntax case already fails there.
    ReadMatchConfig(ConfigReader::parse(text, "scene.toml"));
    FAIL() << "accepted";
  } catch (const ConfigError& e) {
    EXPECT_NE(std::string(e.what()).find("scene.toml"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
  }
}

// An empty `to` removes the entry. The layer case asks for 40 where 31 is the highest, and the
// colour case is one hex digit short.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    ::testing::Values(
        BadData{"WrongType", "dotY = -7.0", "dotY = \"low\"",
                "key \"match.dotY\" must be a number from -100000 to 100000 (found a string)"},
        BadData{"Missing", "ballForce = 40.0", "", "missing key \"templates.ball.ballForce\""},
        BadData{"RenamedPool", "root = \"ObjPool\"", "root = \"Pool\"", "\"ObjPool\""},
        BadData{"MouthName", "name = \"DestroyerCollider\"", "name = \"Mouth\"", "DestroyerCollider"},
        BadData{"Colour", "colorBright = \"#ff4f6d\"", "colorBright = \"#ff4f6\"", "match.aaColors[0].colorBright"},
        BadData{"Lifetime", "lifetime = \"timer\"", "lifetime = \"forever\"", "\"particles\" or \"timer\""},
        BadData{"Layer", "collide = [[12, 0], [12, 8]]", "collide = [[12, 40]]", "from 0 to 31"},
        BadData{"NegativeRadius", "radius = 0.45", "radius = -0.45", "templates.ball.radius"},
        BadData{"Syntax", "[camera]", "[camera", "scene.toml:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneConfig, AModelOfTheCatalogueWithoutAFileStopsStartUp) {
  log::setStdoutEnabled(false);
  testkit::TempDir dir;
  const std::filesystem::path assets = VT_ASSET_DIR;
  std::filesystem::copy(assets / "scene.toml", dir / "scene.toml");
  std::filesystem::create_directories(dir / "tables");
  std::filesystem::copy(assets / "tables" / "levels.tsv", dir / "tables" / "levels.tsv");
  // Without the recursive option this copies the files directly in the folder and no subfolders.
  std::filesystem::copy(assets / "models", dir / "models");
  // The stream is a temporary, so the table is flushed and closed at the end of this statement,
  // before the world reads it.
  std::ofstream(dir / "tables" / "skins.tsv")
      << "skinID\tskinName\tunlockCost\titem01\titem02\titem03\tmodel01\tmodel02\tmodel03\ticon\n"
      << "Classic\tClassic\t0\t10\t20\t30\tClassic_01\tClassic_02\tGhost_03\ticon_Classic\n";
  MatchWorldDef def;
  def.assetDir = dir.path();
  try {
    // The failure has to come from the constructor, before any level is started or the third model
    // is drawn.
    MatchWorld world(def);
    FAIL() << "a missing model was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"Ghost_03\""), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vt
