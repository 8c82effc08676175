/*
 * Converts clips to and from 16-bit PCM WAV data, in memory or on disk. Encoding writes a fixed
 * 44-byte header followed by the samples, while decoding walks the chunks in order until it meets
 * the sample data. Header numbers are assembled byte by byte, so they come out little-endian on
 * every host; samples are copied in bulk where the host already stores them that way. The file
 * functions only move bytes and leave the format to the encoder and decoder.
 */
#include "platform/audio/wav_file.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <string_view>

namespace vt::audio {
namespace {

// Writers into a buffer already sized for the whole file.
void putU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t value) {
  out[at] = static_cast<std::uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void putU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  putU16(out, at, static_cast<std::uint16_t>(value & 0xFFFF));
  putU16(out, at + 2, static_cast<std::uint16_t>(value >> 16));
}

void putTag(std::vector<std::uint8_t>& out, std::size_t at, std::string_view tag) {
  std::memcpy(out.data() + at, tag.data(), tag.size());
}

std::uint16_t getU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t getU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(getU16(bytes, at)) | (static_cast<std::uint32_t>(getU16(bytes, at + 2)) << 16);
}

// The length is checked before comparing, so a buffer that is too short simply does not match.
bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
  return at + tag.size() <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

// Lets a caller report and return in one statement; a null `why` drops the reason.
std::optional<Clip> fail(std::string* why, std::string reason) {
  if (why != nullptr) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Clip& clip) {
  constexpr std::size_t kHeader = 44;
  const auto channels = static_cast<std::uint16_t>(clip.channels);
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  std::vector<std::uint8_t> out(kHeader + dataBytes);
  putTag(out, 0, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes in all: 100 mono samples make 200
  // data bytes, a value of 236 and a file of 244.
  putU32(out, 4, 36 + dataBytes);
  putTag(out, 8, "WAVE");
  putTag(out, 12, "fmt ");
  putU32(out, 16, 16);
  putU16(out, 20, 1);  // PCM
  putU16(out, 22, channels);
  putU32(out, 24, static_cast<std::uint32_t>(clip.sampleRate));
  // Bytes per second, from two bytes per sample: 44100 Hz stereo gives 176400.
  putU32(out, 28, static_cast<std::uint32_t>(clip.sampleRate) * channels * 2);
  putU16(out, 32, static_cast<std::uint16_t>(channels * 2));
  putU16(out, 34, 16);
  putTag(out, 36, "data");
  putU32(out, 40, dataBytes);
  if constexpr (std::endian::native == std::endian::little) {
    if (dataBytes > 0) std::memcpy(out.data() + kHeader, clip.samples.data(), dataBytes);
  } else {
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
      putU16(out, kHeader + 2 * i, static_cast<std::uint16_t>(clip.samples[i]));
    }
  }
  return out;
}

std::optional<Clip> decodeWav(std::span<const std::uint8_t> bytes, std::string name, std::string* why) {
  if (!tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) return fail(why, "not a RIFF WAVE file");
  Clip clip;
  clip.name = std::move(name);
  bool haveFormat = false;
  // The first chunk follows the 12 bytes of RIFF tag, size and WAVE tag. The RIFF size itself is
  // not consulted; the length of `bytes` sets the limit.
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = getU32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Must come before any read of the body: together with the minimum of 16 bytes below, it keeps
    // the format fields inside the buffer.
    if (body + size > bytes.size()) return fail(why, "a chunk runs past the end of the file");
    if (tagAt(bytes, at, "fmt ")) {
      if (size < 16) return fail(why, "the format chunk is too short");
      const std::uint16_t format = getU16(bytes, body);
      const std::uint16_t bits = getU16(bytes, body + 14);
      clip.channels = getU16(bytes, body + 2);
      clip.sampleRate = static_cast<int>(getU32(bytes, body + 4));
      if (format != 1 || bits != 16) return fail(why, "only 16-bit PCM is supported");
      if (clip.channels != 1 && clip.channels != 2) return fail(why, "only mono or stereo is supported");
      haveFormat = true;
    } else if (tagAt(bytes, at, "data")) {
      // Without a format the samples could not be interpreted, so the order of the two chunks
      // matters.
      if (!haveFormat) return fail(why, "the data chunk comes before the format chunk");
      // Halving drops a stray odd byte: a size of 5 gives 2 samples.
      clip.samples.resize(size / 2);
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(clip.samples.data(), bytes.data() + body, clip.samples.size() * 2);
      } else {
        for (std::size_t i = 0; i < clip.samples.size(); ++i) {
          clip.samples[i] = static_cast<std::int16_t>(getU16(bytes, body + 2 * i));
        }
      }
      // The first data chunk ends the search, so anything after it is ignored.
      return clip;
    }
    // Unknown chunks are stepped over here too. A body at 20 with size 3 puts the next chunk at
    // 24, although the stored size does not count the padding byte.
    at = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  return fail(why, haveFormat ? "no data chunk" : "no format chunk");
}

bool writeWav(const std::filesystem::path& file, const Clip& clip) {
  const std::vector<std::uint8_t> bytes = encodeWav(clip);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::optional<Clip> readWav(const std::filesystem::path& file, std::string name, std::string* why) {
  // Opening at the end makes tellg() give the file size; the position must go back to 0 before
  // reading.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return fail(why, "cannot open " + file.string());
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read also sets the fail state, so a partly read file never reaches the decoder.
  if (!in) return fail(why, "cannot read " + file.string());
  return decodeWav(bytes, std::move(name), why);
}

}  // namespace vt::audio
