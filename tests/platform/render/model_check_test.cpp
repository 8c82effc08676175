#include "platform/render/model_check.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/render/model_library.hpp"
#include "platform/render/model_loader.hpp"
#include "testkit/temp_dir.hpp"

namespace vt::render {
namespace {

class ModelCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Classic_01", "Classic_02", "Blaze_01", "Blaze_02"}) {
      std::filesystem::copy_file(std::filesystem::path(VT_ASSET_DIR "/models") / (std::string(name) + ".toml"),
                                 dir_ / (std::string(name) + ".toml"));
    }
  }
  // Advances until the check says it is done, as frames would.
  static void finish(ModelCheck& check) {
    for (int frame = 0; frame < 10000 && !check.advance(); ++frame) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  testkit::TempDir dir_;
};

TEST_F(ModelCheckTest, SoundFilesPassAndNoneIsKeptInTheLibrary) {
  ModelLibrary models(dir_.path());
  ModelCheck check(models, {"Classic_01", "Blaze_02", "Classic_01", "Blaze_01"});
  finish(check);
  EXPECT_TRUE(check.advance());
  // Nothing was held: a file gone after the check is missed when it is asked for.
  std::filesystem::remove(dir_ / "Blaze_02.toml");
  EXPECT_THROW(models.get("Blaze_02"), ModelError);
  EXPECT_EQ(models.get("Classic_01").name, "Classic_01");
}

TEST_F(ModelCheckTest, TheFirstBrokenFileInTheOrderGivenIsNamedAndNamedAgainOnEveryLaterCall) {
  std::ofstream(dir_ / "Broken_1.toml") << "name = \"Broken_1\"\n[[joint]]\n";
  std::ofstream(dir_ / "Broken_2.toml") << "name = \"Broken_2\"\n[[part]]\n";
  ModelLibrary models(dir_.path());
  ModelCheck check(models, {"Classic_01", "Broken_2", "Blaze_01", "Broken_1", "Missing"});
  for (int call = 0; call < 2; ++call) {
    try {
      finish(check);
      ADD_FAILURE() << "a broken file passed the check";
    } catch (const ModelError& error) {
      EXPECT_NE(std::string(error.what()).find("Broken_2"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace vt::render
