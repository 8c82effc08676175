#include "platform/audio/clip_library.hpp"

#include "platform/audio/ogg_file.hpp"
#include "platform/audio/wav_file.hpp"
#include "platform/base/background.hpp"
#include "platform/base/log.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

namespace vt::audio {
namespace {

// Synthesises the named clips in parallel: a track takes a few hundred milliseconds, and doing
// them one after the other would add that up.
std::vector<std::unique_ptr<Clip>> synthesiseInParallel(const ClipCatalogue& catalogue,
                                                         const std::vector<std::string_view>& names) {
  // Sized before any thread starts, so each worker writes only its own slot and no lock is needed.
  // A slot still null at the end means that clip could not be made.
  std::vector<std::unique_ptr<Clip>> clips(names.size());
  if (!catalogue.synthesise) return clips;
  std::vector<std::thread> workers;
  workers.reserve(names.size());
  auto make = [&clips, &names, &catalogue](std::size_t i) {
    std::optional<Clip> clip = catalogue.synthesise(names[i]);
    if (!clip || !clip->isPlayable()) return;
    clip->name = std::string(names[i]);  // found by the name it was asked for
    clips[i] = std::make_unique<Clip>(std::move(*clip));
  };
  for (std::size_t i = 0; i < names.size(); ++i) {
    try {
      workers.emplace_back(make, i);
    } catch (const std::system_error&) {
      make(i);  // no thread to be had: slower, but the sound still gets made
    }
  }
  // The workers use `clips`, `names` and `catalogue` by reference, so they must all finish before
  // this function returns.
  for (std::thread& worker : workers) worker.join();
  return clips;
}

// The clip's file in `directory`: Ogg Vorbis when there is one, else WAV. `why` says what was wrong
// with the last file tried.
std::optional<Clip> readClip(const std::filesystem::path& directory, const std::string& name, OggClips ogg,
                             std::string* why) {
  const std::filesystem::path oggFile = directory / (name + ".ogg");
  std::error_code error;
  // An .ogg that exists settles the choice: if it turns out unreadable, the WAV is not tried and
  // the clip ends up synthesised. With the error_code overload, a failing lookup counts as no file
  // instead of throwing.
  if (std::filesystem::exists(oggFile, error)) {
    std::optional<Clip> clip = ogg == OggClips::Decoded ? decodeOgg(oggFile, name, why) : openOgg(oggFile, name, why);
    if (!clip && why) *why = name + ".ogg: " + *why;
    return clip;
  }
  std::optional<Clip> clip = readWav(directory / (name + ".wav"), name, why);
  if (!clip && why) *why = name + ".wav: " + *why;
  return clip;
}

}  // namespace

ClipLibrary ClipLibrary::load(const ClipCatalogue& catalogue, const std::filesystem::path& directory, OggClips ogg) {
  ClipLibrary library = loadWithoutLogging(catalogue, directory, ogg);
  library.logReport();
  return library;
}

ClipLibrary ClipLibrary::synthesiseAll(const ClipCatalogue& catalogue) {
  // The empty directory makes the loader skip reading altogether, so the OggClips value has no
  // effect here.
  return loadWithoutLogging(catalogue, {}, OggClips::Encoded);
}

ClipLibrary ClipLibrary::loadWithoutLogging(const ClipCatalogue& catalogue, const std::filesystem::path& directory,
                                            OggClips ogg) {
  ClipLibrary library;
  library.directory_ = directory;
  std::vector<std::unique_ptr<Clip>> loaded(catalogue.names.size());
  std::vector<std::string_view> missing;
  for (std::size_t i = 0; i < catalogue.names.size(); ++i) {
    const std::string& name = catalogue.names[i];
    std::error_code error;
    const bool late = std::find(catalogue.late.begin(), catalogue.late.end(), name) != catalogue.late.end();
    if (late && !directory.empty() && !std::filesystem::exists(directory / (name + ".ogg"), error) &&
        !std::filesystem::exists(directory / (name + ".wav"), error)) {
      library.awaited_.push_back(name);
      continue;
    }
    std::string why;
    std::optional<Clip> clip = directory.empty() ? std::nullopt : readClip(directory, name, ogg, &why);
    if (clip && !clip->isPlayable()) why = name + ": it holds no sound";
    if (clip && clip->isPlayable()) {
      loaded[i] = std::make_unique<Clip>(std::move(*clip));
      continue;
    }
    if (library.firstProblem_.empty()) library.firstProblem_ = directory.empty() ? "no sound directory" : why;
    missing.push_back(name);
  }
  std::vector<std::unique_ptr<Clip>> made = synthesiseInParallel(catalogue, missing);
  for (std::size_t i = 0, next = 0; i < loaded.size(); ++i) {
    if (loaded[i] || library.awaits(catalogue.names[i])) continue;
    const std::size_t at = next++;
    if (made[at]) {
      loaded[i] = std::move(made[at]);
      library.synthesised_.emplace_back(missing[at]);
    } else {
      library.unmade_.emplace_back(missing[at]);
    }
  }
  std::erase(loaded, nullptr);
  library.clips_ = std::move(loaded);
  return library;
}

void ClipLibrary::logReport() const {
  if (!unmade_.empty()) log::error("Sounds: no clip could be read or made for {}", fmt::join(unmade_, ", "));
  if (synthesised_.empty()) {
    log::info("Sounds: {} clips from {}", clips_.size(), directory_.string());
    return;
  }
  log::warn("Sounds: synthesised {} of {} clips because their files could not be read ({}): {}", synthesised_.size(),
            clips_.size(), firstProblem_, fmt::join(synthesised_, ", "));
}

const Clip* ClipLibrary::find(std::string_view name) const {
  // With duplicate names the first one in catalogue order wins.
  for (const auto& clip : clips_) {
    if (clip->name == name) return clip.get();
  }
  return nullptr;
}

bool ClipLibrary::awaits(std::string_view name) const {
  return std::find(awaited_.begin(), awaited_.end(), name) != awaited_.end();
}

std::size_t ClipLibrary::collectArrived() {
  std::size_t read = 0;
  for (auto it = awaited_.begin(); it != awaited_.end();) {
    std::string why;
    std::optional<Clip> clip = readClip(directory_, *it, OggClips::Encoded, &why);
    if (!clip || !clip->isPlayable()) {
      ++it;
      continue;
    }
    clips_.push_back(std::make_unique<Clip>(std::move(*clip)));
    it = awaited_.erase(it);
    ++read;
  }
  return read;
}

std::vector<std::string_view> ClipLibrary::names() const {
  std::vector<std::string_view> names;
  for (const auto& clip : clips_) names.emplace_back(clip->name);
  return names;
}

PendingClipLibrary::PendingClipLibrary(ClipCatalogue catalogue, std::filesystem::path directory)
    : future_(startBackground([catalogue = std::move(catalogue), directory = std::move(directory)] {
        // The task owns its catalogue and directory, moved into the lambda, so it does not depend
        // on the constructor's arguments staying alive.
        return ClipLibrary::loadWithoutLogging(catalogue, directory, OggClips::Encoded);
      })) {}

bool PendingClipLibrary::ready() const {
  // A zero wait only polls. After take() the future is no longer valid, so this gives false from
  // then on.
  return future_.valid() && future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

ClipLibrary PendingClipLibrary::take() {
  if (!future_.valid()) {
    log::error("Sounds: the pending clip library was already taken; taking it again gives an empty one");
    return ClipLibrary{};
  }
  // get() blocks until the load ends, rethrows an exception that ended it, and leaves the future
  // invalid, which the check above relies on.
  ClipLibrary library = future_.get();
  library.logReport();
  return library;
}

}  // namespace vt::audio
