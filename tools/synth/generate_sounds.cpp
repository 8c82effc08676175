// Build step: synthesises every sound of the game into WAV files in the given directory.
//   vt_sound_generator OUTPUT_DIR
#include "core/audio/sound_design/sound_names.hpp"
#include "core/audio/sound_design/synthesise.hpp"
#include "platform/audio/wav_file.hpp"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

bool writeAtomically(const std::filesystem::path& file, const vt::audio::Clip& clip) {
  // A half-written file must never look finished to the next build or to the game.
  std::filesystem::path partial = file;
  partial += ".part";
  if (!vt::audio::writeWav(partial, clip)) return false;
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", directory.c_str(), error.message().c_str());
    return 1;
  }
  std::atomic<int> failures = 0;
  std::vector<std::thread> workers;
  for (std::string_view name : vt::sound_design::kAllClipNames) {
    workers.emplace_back([&, name] {
      const std::optional<vt::audio::Clip> clip = vt::sound_design::synthesise(name);
      const std::filesystem::path file = directory / (std::string(name) + ".wav");
      if (!clip || !writeAtomically(file, *clip)) {
        std::fprintf(stderr, "could not write %s\n", file.c_str());
        ++failures;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return failures == 0 ? 0 : 1;
}
