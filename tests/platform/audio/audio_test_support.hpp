#pragma once
// Small helpers shared by the audio device tests.
#include "platform/audio/clip.hpp"

#include <cstdlib>
#include <optional>
#include <string>

namespace vt::audio::testing {

/// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

/// A steady mono tone-free clip of `seconds` at 44.1 kHz, loud enough to be a real chunk.
inline Clip constantClip(std::string name, double seconds) {
  Clip clip{.name = std::move(name), .sampleRate = 44100, .channels = 1, .samples = {}};
  clip.samples.assign(static_cast<std::size_t>(seconds * 44100), 1000);
  return clip;
}

}  // namespace vt::audio::testing
