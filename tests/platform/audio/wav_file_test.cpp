// Reading and writing the game's WAV files.
#include "platform/audio/wav_file.hpp"
#include "testkit/temp_dir.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vt::audio {
namespace {

// The samples climb from the lowest 16-bit value, -32768, in steps of 217. Mono ends at 300 * 217
// - 32768 = 32332. Stereo has 602 samples and passes the top at i = 303, where the cast wraps
// 32983 round to -32553, so both signs and large values are covered.
Clip sampleClip(int channels, int sampleRate) {
  Clip clip{.name = "probe", .sampleRate = sampleRate, .channels = channels, .samples = {}};
  for (int i = 0; i < 301 * channels; ++i) clip.samples.push_back(static_cast<std::int16_t>(i * 217 - 32768));
  return clip;
}

TEST(WavFileTest, ClipsSurviveAWriteAndARead) {
  const testkit::TempDir dir;
  // The second clip is written over the first in the same file, with another rate and channel
  // count, so anything left of the first would show.
  for (const Clip& clip : {sampleClip(1, 44100), sampleClip(2, 22050)}) {
    ASSERT_TRUE(writeWav(dir / "probe.wav", clip));
    const std::optional<Clip> read = readWav(dir / "probe.wav", "again");
    ASSERT_TRUE(read.has_value());
    // The name comes from the caller of readWav, not from the clip that was written.
    EXPECT_EQ(read->name, "again");
    EXPECT_EQ(read->channels, clip.channels);
    EXPECT_EQ(read->sampleRate, clip.sampleRate);
    EXPECT_EQ(read->samples, clip.samples);
  }
}

TEST(WavFileTest, ChunksBeforeTheDataAreSkipped) {
  std::vector<std::uint8_t> bytes = encodeWav(sampleClip(1, 44100));
  // An odd-sized "LIST" chunk (padded to even) between the format and the data.
  const std::vector<std::uint8_t> extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Byte 36 is where the 12-byte RIFF header and the 24-byte format chunk end. The RIFF size field
  // is not raised by the 12 bytes put in, so the reader has to manage with a size that is too
  // small.
  bytes.insert(bytes.begin() + 36, extra.begin(), extra.end());
  const std::optional<Clip> read = decodeWav(bytes, "probe");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->samples, sampleClip(1, 44100).samples);
}

TEST(WavFileTest, WhatIsNotSixteenBitPcmIsRefusedWithAReason) {
  const std::vector<std::uint8_t> good = encodeWav(sampleClip(1, 44100));
  struct Damage {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
    const char* reason;
  };
  // Offsets count from the start of the header: the format tag is at 20, the channel count at 22
  // and the bits per sample at 34. Byte 43 is the top byte of the little-endian data size, so 0x7F
  // there claims about 2 GB.
  constexpr Damage kDamages[] = {
      {"not RIFF", 0, 'X', "not a RIFF WAVE"},
      {"float format", 20, 3, "16-bit PCM"},
      {"8-bit samples", 34, 8, "16-bit PCM"},
      {"six channels", 22, 6, "mono or stereo"},
      {"data chunk larger than the file", 43, 0x7F, "past the end"},
  };
  for (const Damage& damage : kDamages) {
    // A fresh copy for each case keeps the damage to one byte, so the reason given can be matched
    // to it.
    std::vector<std::uint8_t> bytes = good;
    bytes[damage.offset] = damage.value;
    std::string why;
    EXPECT_FALSE(decodeWav(bytes, "probe", &why).has_value()) << damage.what;
    EXPECT_NE(why.find(damage.reason), std::string::npos) << damage.what << ": " << why;
  }
  std::string why;
  EXPECT_FALSE(readWav("/nonexistent/probe.wav", "probe", &why).has_value());
  EXPECT_NE(why.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace vt::audio
