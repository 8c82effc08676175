// Build step: encodes a WAV file of the game's sounds as Ogg Vorbis.
//   vt_ogg_encoder QUALITY INPUT.wav OUTPUT.ogg
// QUALITY is libvorbis's variable-bitrate quality, -0.1 to 1.0.
#include "platform/audio/wav_file.hpp"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// Frames handed to the encoder at a time.
constexpr std::size_t kBlockFrames = 4096;

// Appends Ogg pages to a stream it borrows. A failed write shows only in the stream's state, which
// encode returns.
class OggWriter {
 public:
  explicit OggWriter(std::ofstream& out) : out_(out) {}
  void page(const ogg_page& page) {
    out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }

 private:
  std::ofstream& out_;
};

// Writes the three Vorbis headers, then feeds the clip in blocks and writes pages as they fill.
// The clip must be playable, which main checks first.
bool encode(const vt::audio::Clip& clip, float quality, std::ofstream& out) {
  vorbis_info info;
  vorbis_info_init(&info);
  // When the encoder refuses the settings, info is the only thing set up so far and so the only
  // one to clear.
  if (vorbis_encode_init_vbr(&info, clip.channels, clip.sampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", clip.name.c_str());
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // A fixed serial keeps the build reproducible.
  ogg_stream_init(&stream, 0x566f6c74);
  OggWriter writer(out);
  ogg_page page;
  ogg_packet packet;

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  // Vorbis decoders expect the headers in this order: identification, comment, codebooks.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  // The headers end on a page of their own, so audio starts on a fresh page.
  while (ogg_stream_flush(&stream, &page) != 0) writer.page(page);

  const std::size_t frames = clip.frameCount();
  const auto channels = static_cast<std::size_t>(clip.channels);
  bool ended = false;
  // The loop ends on the page marked as end of stream, not when the samples run out. A clip of
  // 10000 frames goes in as 4096, 4096 and 1808; the next round has a count of 0, which tells the
  // encoder to finish what it still holds.
  for (std::size_t at = 0; !ended;) {
    const std::size_t count = std::min(kBlockFrames, frames - at);
    if (count == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (std::size_t f = 0; f < count; ++f) {
        // Turns interleaved 16-bit samples into one float array per channel, from -1 to just under
        // 1. In stereo, with at 4096, f 1 and c 1, it reads sample 8195.
        for (std::size_t c = 0; c < channels; ++c) buffer[c][f] = clip.samples[(at + f) * channels + c] / 32768.0f;
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      at += count;
    }
    // One write may complete no block or several, so everything that is ready is drained before
    // more input.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          writer.page(page);
          if (ogg_page_eos(&page) != 0) ended = true;
        }
      }
    }
  }
  // Cleared in reverse order of set-up; info goes last because the encoder state points to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s QUALITY INPUT.wav OUTPUT.ogg\n", argv[0]);
    return 2;
  }
  char* end = nullptr;
  const float quality = std::strtof(argv[1], &end);
  // Rejects text with no number in it and text with something after the number, such as "0.5x".
  if (end == argv[1] || *end != '\0' || quality < -0.1f || quality > 1.0f) {
    std::fprintf(stderr, "quality \"%s\" is not a number from -0.1 to 1.0\n", argv[1]);
    return 2;
  }
  const std::filesystem::path input = argv[2];
  const std::filesystem::path output = argv[3];
  std::string why;
  // The output's file name without its extension names the clip and becomes the TITLE tag:
  // "kick.ogg" gives "kick".
  const std::optional<vt::audio::Clip> clip = vt::audio::readWav(input, output.stem().string(), &why);
  if (!clip || !clip->isPlayable()) {
    std::fprintf(stderr, "cannot read %s: %s\n", input.c_str(), clip ? "it holds no sound" : why.c_str());
    return 1;
  }
  // A half-written file must never look finished to the next build or to the game.
  std::filesystem::path partial = output;
  partial += ".part";
  {
    // The inner scope closes the file before the rename.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out || !encode(*clip, quality, out)) {
      std::fprintf(stderr, "could not encode %s\n", output.c_str());
      return 1;
    }
  }
  std::error_code error;
  // The partial file sits beside its target, so the rename replaces an older output in one step.
  std::filesystem::rename(partial, output, error);
  if (error) {
    std::fprintf(stderr, "could not write %s: %s\n", output.c_str(), error.message().c_str());
    return 1;
  }
  return 0;
}
