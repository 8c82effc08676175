#include "core/audio/sound_design/game_sounds.hpp"

#include "core/audio/sound_design/sound_names.hpp"
#include "core/audio/sound_design/synthesise.hpp"
#include "platform/base/build_target.hpp"

#ifndef VT_SOUND_DIR
#define VT_SOUND_DIR ""
#endif

namespace vt::sound_design {

audio::ClipCatalogue gameSounds() {
  audio::ClipCatalogue catalogue;
  catalogue.names.assign(kAllClipNames.begin(), kAllClipNames.end());
  catalogue.synthesise = [](std::string_view name) { return synthesise(name); };
  // The page fetches the music after the first frame, so the main screen does not wait for it.
  if constexpr (kInBrowser) catalogue.late = {"NormalBGM", "SuperBGM"};
  return catalogue;
}

std::filesystem::path builtSoundDirectory() { return VT_SOUND_DIR; }

}  // namespace vt::sound_design
