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
    for (const char* name : {"Classic_01", "Classic_02", "Blaze_01", "Blaze_02", "Ocean_01", "Ocean_02"}) {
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

TEST_F(ModelLibraryTest, CheckingManyAtOnceHoldsEachUnderItsOwnNameAndNamesTheFirstBrokenFile) {
  const std::vector<std::string> names = {"Classic_01", "Blaze_01", "Ocean_01", "Classic_02", "Blaze_02", "Ocean_02"};
  {
    ModelLibrary models(dir_.path());
    models.checkAll(names);
    for (const std::string& name : names) std::filesystem::remove(dir_ / (name + ".toml"));
    // Read ahead on several workers, yet each comes back as the file of its own name.
    for (const std::string& name : names) EXPECT_EQ(models.get(name).name, name);
  }
  std::ofstream(dir_ / "Broken_1.toml") << "name = \"Broken_1\"\n[[joint]]\n";
  std::ofstream(dir_ / "Broken_2.toml") << "name = \"Broken_2\"\n[[part]]\n";
  std::filesystem::copy_file(std::filesystem::path(VT_ASSET_DIR "/models/Classic_01.toml"), dir_ / "Classic_01.toml");
  ModelLibrary models(dir_.path());
  try {
    models.checkAll({"Classic_01", "Broken_2", "Classic_01", "Broken_1"});
    ADD_FAILURE() << "a broken file passed the check";
  } catch (const ModelError& error) {
    EXPECT_NE(std::string(error.what()).find("Broken_2"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace vt::render
