// A broken skin model stops a window run, though the window reads the models only after its
// first frame (SDL's dummy drivers, so no display is needed).
#include "testkit/run_program.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A copy of the game's assets with `model`'s first size made too large.
void breakModel(const std::filesystem::path& assets, const std::string& model, const std::string& size) {
  std::filesystem::copy(VT_ASSET_DIR, assets, std::filesystem::copy_options::recursive);
  const std::filesystem::path file = assets / "models" / (model + ".toml");
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = text.find(size);
  ASSERT_NE(at, std::string::npos) << file;
  text.replace(at, size.size(), "size = [1e38,");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(WindowModelCheck, ABrokenSkinModelStopsTheRunSoonAfterTheFirstFrame) {
  struct Case {
    const char* model;
    const char* size;  // its first size, as written
  };
  // The skin in play's and another skin's: the main screen draws neither, so only the check reads them.
  const Case cases[] = {{"Classic_01", "size = [0.3795,"}, {"Blaze_02", "size = [0.437,"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    vt::testkit::TempDir dir;
    breakModel(dir / "assets", c.model, c.size);
    // Far longer than the check takes: the run must not get to its end.
    std::ofstream(dir / "script.txt") << "wait 30\nquit\n";
    const vt::testkit::ProgramRun r = vt::testkit::runProgram(
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VOLTRANE_ASSETS=" + (dir / "assets").string() +
        " XDG_CONFIG_HOME=" + (dir / "config").string() + " timeout 60 " + std::string(VT_BINARY_DIR) +
        "/src/voltrane --seed 3 --script " + (dir / "script.txt").string() + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(std::string(c.model) + ".toml"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("(found 1e+38)"), std::string::npos) << r.output;
  }
}

}  // namespace
