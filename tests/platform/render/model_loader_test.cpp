/*
 * Checks that a model file loads into joints, parts and bounds, and that a bad one is refused with
 * a useful message. The tests start from one valid text, spoil a single spot in it, write it to a
 * temporary directory and load it. Failures must arrive as ModelError, whose text names the file
 * and, for a bad value, also the key and what was expected there.
 */
#include "platform/render/model_loader.hpp"

#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace vt::render {
namespace {

// A small but complete model: two joints, two parts.
constexpr const char* kValidModel = R"(name = "Tester"
[palette]
shirt = "#ff0000"
skin = "#ffccaa"

[[joint]]
name = "hips"
at = [0, 0.4, 0]

[[joint]]
name = "leg_l"
parent = "hips"
at = [0.1, 0, 0]
run = { swing = 30, phase = 0.5 }

[[part]]
joint = "hips"
shape = "box"
size = [0.3, 0.2, 0.2]
color = "shirt"

[[part]]
joint = "leg_l"
shape = "cylinder"
size = [0.1, 0.4, 0.1]
at = [0, -0.2, 0]
color = "#00ff00"
)";

// Swaps the first occurrence only, so `from` must be long enough to hit the intended spot. If it
// is not found the test fails and the text comes back unchanged, which stops a case from quietly
// testing the valid model after kValidModel is edited.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class ModelLoaderTest : public ::testing::Test {
 protected:
  // The file name has to match the name inside kValidModel, as the loader refuses a model whose
  // name differs from its file's. Each call overwrites the previous text.
  std::filesystem::path write(const std::string& text) {
    const auto path = dir_ / "Tester.toml";
    std::ofstream(path) << text;
    return path;
  }

  testkit::TempDir dir_;
};

TEST_F(ModelLoaderTest, LoadsJointsPartsAndBounds) {
  const ModelAsset model = loadModel(write(kValidModel));
  EXPECT_EQ(model.name, "Tester");
  ASSERT_EQ(model.joints.size(), 2u);
  // The parent's name has been turned into an index into joints; 0 is the hips.
  EXPECT_EQ(model.joints[1].parent, 0);
  EXPECT_FLOAT_EQ(model.joints[1].run.swing, 30.f);
  ASSERT_EQ(model.parts.size(), 2u);
  // The first part names a palette entry and the second gives its hex colour directly; both end up
  // as colours from 0 to 1.
  EXPECT_EQ(model.parts[0].surface.color, glm::vec4(1.f, 0.f, 0.f, 1.f));
  EXPECT_EQ(model.parts[1].surface.color, glm::vec4(0.f, 1.f, 0.f, 1.f));
  // Six faces of two triangles each, as the part sets no divisions.
  EXPECT_EQ(model.parts[0].mesh.triangles.size(), 12u);
  // The leg hangs from the hips at 0.4 down to the ground.
  EXPECT_NEAR(model.boundsMin.y, 0.f, 1e-5f);
  // The top is the hips box: its centre at 0.4 plus half its height of 0.2 gives 0.5. The leg's
  // centre is at 0.4 - 0.2 = 0.2, so half its height of 0.4 takes it down to 0.
  EXPECT_NEAR(model.boundsMax.y, 0.5f, 1e-5f);
}

TEST_F(ModelLoaderTest, FailuresNameTheFileTheKeyAndWhatWasExpected) {
  struct Case {
    const char* what;
    std::string text;
    const char* key;
    const char* expected;
  };
  // Keys in the messages count from zero, so 'part[1]' is the leg. A line added after a part's
  // color still belongs to that part, since TOML gives keys to the table opened above them. The
  // bad hex colour sits in a palette entry that no part uses, so the palette is checked by itself.
  const Case cases[] = {
      {"missing part size", replaced(kValidModel, "size = [0.3, 0.2, 0.2]\n", ""), "'part[0].size'", "array of 3 numbers"},
      {"missing joint position", replaced(kValidModel, "at = [0.1, 0, 0]\n", ""), "'joint[1].at'", "array of 3 numbers"},
      {"missing palette", replaced(kValidModel, "[palette]\nshirt = \"#ff0000\"\nskin = \"#ffccaa\"\n", ""), "'palette'", "table"},
      {"short size", replaced(kValidModel, "[0.3, 0.2, 0.2]", "[0.3, 0.2]"), "'part[0].size'", "array of 3 numbers"},
      {"colour not in palette", replaced(kValidModel, "color = \"shirt\"", "color = \"shrit\""), "'part[0].color'", "palette name"},
      {"unknown joint", replaced(kValidModel, "joint = \"leg_l\"", "joint = \"leg_x\""), "'part[1].joint'", "one of the model's joints"},
      {"unknown shape", replaced(kValidModel, "shape = \"box\"", "shape = \"cube\""), "'part[0].shape'", "\"box\""},
      {"parent listed later", replaced(kValidModel, "parent = \"hips\"", "parent = \"knee\""), "'joint[1].parent'", "joint listed earlier"},
      {"misspelt key", replaced(kValidModel, "shape = \"cylinder\"", "shape = \"cylinder\"\ncolour = \"shirt\""), "'part[1].colour'", "not a known key"},
      {"bad hex colour", replaced(kValidModel, "#ffccaa", "#ffcca"), "'palette.skin'", "#rrggbb"},
      {"name differs from file", replaced(kValidModel, "\"Tester\"", "\"Other\""), "'name'", "file's own name"},
      // Values no model holds: infinite as floats, not numbers, or too many triangles to draw.
      {"size beyond floats", replaced(kValidModel, "[0.3, 0.2, 0.2]", "[0.3, 1e38, 0.2]"), "'part[0].size'", "(found 1e+38)"},
      {"size not a number", replaced(kValidModel, "[0.3, 0.2, 0.2]", "[nan, 0.2, 0.2]"), "'part[0].size'", "(found nan)"},
      {"absurd position", replaced(kValidModel, "at = [0.1, 0, 0]", "at = [1e30, 0, 0]"), "'joint[1].at'", "from -1000 to 1000"},
      {"infinite swing", replaced(kValidModel, "swing = 30", "swing = inf"), "'joint[1].run.swing'", "(found inf)"},
      {"absurd divisions", replaced(kValidModel, "color = \"shirt\"", "color = \"shirt\"\ndivisions = 1000000000"),
       "'part[0].divisions'", "from 1 to 16"},
      {"absurd segments", replaced(kValidModel, "color = \"#00ff00\"", "color = \"#00ff00\"\nsegments = 100000"),
       "'part[1].segments'", "from 3 to 64"},
  };
  // Failures here don't stop the loop, so one run reports every broken case, told apart by `what`.
  // An exception of another type is not caught and fails the test.
  for (const Case& c : cases) {
    const auto path = write(c.text);
    try {
      loadModel(path);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const ModelError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(path.string()), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.key), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    }
  }
}

TEST_F(ModelLoaderTest, SyntaxErrorsAndMissingFilesNameTheFile) {
  // The added header lacks a closing bracket, so the text fails as TOML before any key is looked
  // at.
  const auto broken = write(std::string(kValidModel) + "\n[[part]\n");
  try {
    loadModel(broken);
    ADD_FAILURE() << "loaded a broken file";
  } catch (const ModelError& error) {
    // The colon must follow the path directly, which a message that only mentions the file would
    // not satisfy.
    EXPECT_NE(std::string(error.what()).find(broken.string() + ":"), std::string::npos) << error.what();
  }
  // Only a path is made here and nothing is written to it, so opening the file has to fail.
  const auto missing = dir_ / "Nobody.toml";
  try {
    loadModel(missing);
    ADD_FAILURE() << "loaded a missing file";
  } catch (const ModelError& error) {
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace vt::render
