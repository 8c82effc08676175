#include "platform/audio/wav_file.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <string_view>

namespace vt::audio {
namespace {

void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  putU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  putU16(out, static_cast<std::uint16_t>(value >> 16));
}

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

std::uint16_t getU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t getU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(getU16(bytes, at)) | (static_cast<std::uint32_t>(getU16(bytes, at + 2)) << 16);
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
  return at + tag.size() <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

std::optional<Clip> fail(std::string* why, std::string reason) {
  if (why != nullptr) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Clip& clip) {
  const auto channels = static_cast<std::uint16_t>(clip.channels);
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  putU32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putU32(out, 16);
  putU16(out, 1);  // PCM
  putU16(out, channels);
  putU32(out, static_cast<std::uint32_t>(clip.sampleRate));
  putU32(out, static_cast<std::uint32_t>(clip.sampleRate) * channels * 2);
  putU16(out, static_cast<std::uint16_t>(channels * 2));
  putU16(out, 16);
  putTag(out, "data");
  putU32(out, dataBytes);
  const std::size_t header = out.size();
  out.resize(header + dataBytes);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out.data() + header, clip.samples.data(), dataBytes);
  } else {
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
      const auto sample = static_cast<std::uint16_t>(clip.samples[i]);
      out[header + 2 * i] = static_cast<std::uint8_t>(sample & 0xFF);
      out[header + 2 * i + 1] = static_cast<std::uint8_t>(sample >> 8);
    }
  }
  return out;
}

std::optional<Clip> decodeWav(std::span<const std::uint8_t> bytes, std::string name, std::string* why) {
  if (!tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) return fail(why, "not a RIFF WAVE file");
  Clip clip;
  clip.name = std::move(name);
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = getU32(bytes, at + 4);
    const std::size_t body = at + 8;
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
      if (!haveFormat) return fail(why, "the data chunk comes before the format chunk");
      clip.samples.resize(size / 2);
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(clip.samples.data(), bytes.data() + body, clip.samples.size() * 2);
      } else {
        for (std::size_t i = 0; i < clip.samples.size(); ++i) {
          clip.samples[i] = static_cast<std::int16_t>(getU16(bytes, body + 2 * i));
        }
      }
      return clip;
    }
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
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return fail(why, "cannot open " + file.string());
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) return fail(why, "cannot read " + file.string());
  return decodeWav(bytes, std::move(name), why);
}

}  // namespace vt::audio
