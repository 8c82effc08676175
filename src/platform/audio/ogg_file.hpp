#pragma once
// Sound files: Ogg Vorbis, as the build encodes the music and the long effects.
#include "platform/audio/clip.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace vt::audio {

/// A clip that stays encoded in `file`: its rate, channels and length read from the stream, no
/// samples. Nothing when the file is absent or not Ogg Vorbis; `why` then says what was wrong.
std::optional<Clip> openOgg(const std::filesystem::path& file, std::string name, std::string* why = nullptr);
/// The whole of `file` decoded to 16-bit samples. Nothing when it cannot be read; `why` then says
/// what was wrong.
std::optional<Clip> decodeOgg(const std::filesystem::path& file, std::string name, std::string* why = nullptr);

}  // namespace vt::audio
