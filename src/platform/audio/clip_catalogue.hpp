#pragma once
// What a clip library is to hold: the names of its clips and a way to make any of them without
// its file.
#include "platform/audio/clip.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::audio {

struct ClipCatalogue {
  /// The clips' names, in the order the library lists them; each is read from "<name>.wav".
  std::vector<std::string> names;
  /// Makes the named clip from nothing, or gives nothing for a name it does not know. Called from
  /// several threads at once.
  std::function<std::optional<Clip>(std::string_view name)> synthesise;
  /// Clips whose files may come after the load (a page fetches its music once it shows): one
  /// missing then is awaited rather than synthesised.
  std::vector<std::string> late;
};

}  // namespace vt::audio
