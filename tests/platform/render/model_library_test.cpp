/*
 * Checks how the model library reads, keeps and drops models. check loads a model or throws, get
 * hands out a reference, and dropUnasked lets go of models that were checked but never got. Each
 * test works on a directory of its own, so files can be broken or removed without touching the
 * assets.
 */
#include "platform/render/model_library.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/model_loader.hpp"
#include "testkit/temp_dir.hpp"

namespace vt::render {
namespace {

class ModelLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Classic_01", "Classic_02"}) {
      std::filesystem::copy_file(std::filesystem::path(VT_ASSET_DIR "/models") / (std::string(name) + ".toml"),
                                 dir_ / (std::string(name) + ".toml"));
    }
  }
  testkit::TempDir dir_;
};

TEST_F(ModelLibraryTest, ABrokenFileFailsTheCheck) {
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // library reads it.
  std::ofstream(dir_ / "Broken.toml") << "name = \"Broken\"\n[[joint]]\n";
  ModelLibrary models(dir_.path());
  EXPECT_THROW(models.check("Broken"), ModelError);
  EXPECT_THROW(models.check("Missing"), ModelError);
}

TEST_F(ModelLibraryTest, ACheckedModelIsHeldForGetWithoutReadingItAgain) {
  ModelLibrary models(dir_.path());
  models.check("Classic_02");
  // With the file gone, get can only answer from memory.
  std::filesystem::remove(dir_ / "Classic_02.toml");
  EXPECT_EQ(models.get("Classic_02").name, "Classic_02");
}

TEST_F(ModelLibraryTest, ModelsCheckedButNeverAskedForGoAndComeBackWhenAsked) {
  ModelLibrary models(dir_.path());
  models.check("Classic_01");
  models.check("Classic_02");
  const ModelAsset& drawn = models.get("Classic_01");
  // Only Classic_02 goes: get has marked Classic_01 as asked for, and the reference to it must
  // stay valid.
  EXPECT_EQ(models.dropUnasked(), 1u);
  EXPECT_EQ(&models.get("Classic_01"), &drawn) << "what was handed out stays where it is";
  EXPECT_EQ(drawn.name, "Classic_01");
  EXPECT_EQ(models.get("Classic_02").name, "Classic_02") << "loaded again when asked";
  // By now get has been called for both, so nothing is left to drop.
  EXPECT_EQ(models.dropUnasked(), 0u);
}

}  // namespace
}  // namespace vt::render
