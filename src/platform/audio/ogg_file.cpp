/*
 * Reads Ogg Vorbis through vorbisfile, either just its format and length or the whole sound as
 * interleaved 16-bit samples. Both entry points open the stream and describe it in the same way;
 * decoding then fills the samples and clears the file fields, which turns the result into an
 * in-memory clip.
 */
#include "platform/audio/ogg_file.hpp"

#include <vorbis/vorbisfile.h>

#include <bit>

namespace vt::audio {
namespace {

// An open Vorbis stream, closed when it goes.
class VorbisStream {
 public:
  VorbisStream(const std::filesystem::path& file, std::string* why) {
    const int result = ov_fopen(file.c_str(), &file_);
    open_ = result == 0;
    if (open_ || why == nullptr) return;
    *why = result == OV_ENOTVORBIS ? "not Ogg Vorbis"
           : result == OV_EREAD    ? "cannot be read"
                                   : "a damaged Ogg Vorbis stream";
  }
  ~VorbisStream() {
    // Only a stream that opened may be cleared; ov_fopen closes the file itself when it fails.
    if (open_) ov_clear(&file_);
  }
  // A copy would make two destructors clear the same stream.
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  bool open() const { return open_; }
  OggVorbis_File& file() { return file_; }

 private:
  OggVorbis_File file_{};
  bool open_ = false;
};

std::optional<Clip> describe(VorbisStream& stream, const std::filesystem::path& file, std::string name,
                             std::string* why) {
  const vorbis_info* info = ov_info(&stream.file(), -1);
  // Here -1 asks for the total over all logical streams in the file; a negative result means the
  // length is not available.
  const ogg_int64_t frames = ov_pcm_total(&stream.file(), -1);
  if (info == nullptr || frames < 0) {
    if (why) *why = "its length cannot be read";
    return std::nullopt;
  }
  Clip clip{.name = std::move(name), .sampleRate = static_cast<int>(info->rate), .channels = info->channels, .samples = {}};
  clip.encodedFile = file;
  clip.encodedFrames = static_cast<std::size_t>(frames);
  return clip;
}

}  // namespace

std::optional<Clip> openOgg(const std::filesystem::path& file, std::string name, std::string* why) {
  VorbisStream stream(file, why);
  if (!stream.open()) return std::nullopt;
  return describe(stream, file, std::move(name), why);
}

std::optional<Clip> decodeOgg(const std::filesystem::path& file, std::string name, std::string* why) {
  VorbisStream stream(file, why);
  if (!stream.open()) return std::nullopt;
  std::optional<Clip> clip = describe(stream, file, std::move(name), why);
  if (!clip) return std::nullopt;
  // 1000 stereo frames need 2000 samples, which is 4000 bytes in the loop below.
  clip->samples.resize(clip->encodedFrames * static_cast<std::size_t>(clip->channels));
  auto* out = reinterpret_cast<char*>(clip->samples.data());
  const std::size_t bytes = clip->samples.size() * sizeof(std::int16_t);
  // ov_read writes straight into the int16 buffer, so it must produce the machine's own byte
  // order.
  constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
  for (std::size_t at = 0; at < bytes;) {
    int section = 0;
    // ov_read may return far less than asked for, hence the loop. The cap of 65536 keeps the
    // length within an int; 2 and 1 ask for 16-bit signed samples.
    const long got = ov_read(&stream.file(), out + at, static_cast<int>(std::min<std::size_t>(bytes - at, 1 << 16)),
                             kBigEndian, 2, 1, &section);
    if (got <= 0) {
      if (why) *why = got == 0 ? "it ends before its stated length" : "a damaged Ogg Vorbis stream";
      return std::nullopt;
    }
    at += static_cast<std::size_t>(got);
  }
  // isEncoded() goes by this path, so leaving it set would make the decoded clip pass for an
  // encoded one.
  clip->encodedFile.clear();
  clip->encodedFrames = 0;
  return clip;
}

}  // namespace vt::audio
