#pragma once
// Sound files: RIFF WAVE, 16-bit PCM, mono or stereo.
#include "platform/audio/clip.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vt::audio {

/// The clip as the bytes of a WAV file.
std::vector<std::uint8_t> encodeWav(const Clip& clip);
/// A clip read from WAV bytes, or nothing when they are not 16-bit PCM WAV; `why` then says what
/// was wrong.
std::optional<Clip> decodeWav(std::span<const std::uint8_t> bytes, std::string name, std::string* why = nullptr);

/// Writes the clip to `file` (parent dirs must exist); false when the file cannot be written.
bool writeWav(const std::filesystem::path& file, const Clip& clip);
/// Reads a clip named `name` from `file`; nothing when it is absent or not a 16-bit PCM WAV, and
/// `why` then says what was wrong.
std::optional<Clip> readWav(const std::filesystem::path& file, std::string name, std::string* why = nullptr);

}  // namespace vt::audio
