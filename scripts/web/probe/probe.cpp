// Touches every library the game links, to prove the wasm builds of them link and run.
// Under node there is no page: video is skipped, and node-audio.js stands in for Web Audio.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>
#include <emscripten.h>
#include <sqlite3.h>
#include <vorbis/vorbisenc.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <spdlog/spdlog.h>
#include <stdexcept>
#include <string>
#include <toml++/toml.h>
#include <tweeny/tweeny.h>
#include <cmath>
#include <vector>

namespace {

// Failed checks across all the probes; main exits with 1 when this is above zero.
int failures = 0;

// A failed check is printed and counted but does not stop the run, so one run can show several
// failures.
void report(bool ok, const std::string& what) {
  fmt::print("{} {}\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++failures;
}

// A second of a 440 Hz tone as Ogg Vorbis, in memory.
std::vector<unsigned char> encodeTone() {
  vorbis_info info;
  vorbis_info_init(&info);
  // Mono at 22050 Hz. The loop below feeds 22 chunks of 1024 frames, 22528 in all, which is about
  // 1.02 seconds of sound.
  vorbis_encode_init_vbr(&info, 1, 22050, 0.3f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::vector<unsigned char> out;
  ogg_page page;
  auto append = [&] {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, commentHeader, codeHeader;
  // A decoder needs these three headers before any audio, in this order. The flush after them
  // closes their last page, because Ogg Vorbis wants the first audio packet to begin on a fresh
  // page.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  while (ogg_stream_flush(&stream, &page) != 0) append();
  for (int chunk = 0; chunk <= 22; ++chunk) {
    const int frames = chunk < 22 ? 1024 : 0;  // zero frames ends the stream
    if (frames > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, frames);
      // The phase counts frames from the start of the tone, not of the chunk, so the wave runs on
      // without a click where chunks meet.
      for (int i = 0; i < frames; ++i) buffer[0][i] = 0.3f * std::sin(2.0f * 3.14159265f * 440.0f * float(chunk * 1024 + i) / 22050.0f);
    }
    // The encoder holds samples back for overlapping blocks. The extra pass with zero frames lets
    // the loop below drain them and marks the last packet as the end of the stream.
    vorbis_analysis_wrote(&dsp, frames);
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append();
      }
    }
  }
  while (ogg_stream_flush(&stream, &page) != 0) append();
  // Torn down in reverse of the set-up: the block refers to the encoder state, and that state to
  // info, so info goes last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

void probeSdl() {
  SDL_version linked;
  SDL_GetVersion(&linked);
  report(linked.major == 2, fmt::format("SDL {}.{}.{}", linked.major, linked.minor, linked.patch));
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) report(false, fmt::format("SDL_Init: {}", SDL_GetError()));
  // SDL's video reads the page's screen and canvas: under node there is none, so it is skipped.
  const bool page = EM_ASM_INT({ return typeof screen !== 'undefined'; }) != 0;
  if (!page) {
    fmt::print("info video: skipped, no page (node)\n");
  } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // A window that cannot be created is only printed; a video subsystem that fails to start
    // counts as a failure.
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 320, 240, 0);
    fmt::print("info window: {}\n", window ? "created" : SDL_GetError());
    if (window) SDL_DestroyWindow(window);
  } else {
    report(false, fmt::format("video: {}", SDL_GetError()));
  }
}

void probeText() {
  report(TTF_Init() == 0, "TTF_Init");
  TTF_Font* font = TTF_OpenFont("/fonts/probe.ttf", 32);
  report(font != nullptr, fmt::format("TTF_OpenFont: {}", font ? "opened" : TTF_GetError()));
  if (!font) return;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, "Voltrane", &w, &h);
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Voltrane", SDL_Color{255, 255, 255, 255});
  report(text && w > 50 && h > 20, fmt::format("TTF text 'Voltrane' {}x{}", w, h));
  // PNG out and back in: libpng and zlib.
  if (text) {
    SDL_RWops* memory = SDL_RWFromMem(new unsigned char[1 << 20], 1 << 20);
    // The last argument, 0, keeps the stream open after saving. Its position then gives the PNG's
    // size, and the seek back to the start lets the same stream be read.
    const bool saved = IMG_SavePNG_RW(text, memory, 0) == 0;
    const Sint64 size = SDL_RWtell(memory);
    SDL_RWseek(memory, 0, RW_SEEK_SET);
    SDL_Surface* back = saved ? IMG_Load_RW(memory, 0) : nullptr;
    report(back && back->w == text->w && back->h == text->h,
           fmt::format("PNG {} bytes, read back {}x{}", size, back ? back->w : 0, back ? back->h : 0));
    SDL_FreeSurface(back);
    SDL_FreeSurface(text);
  }
  TTF_CloseFont(font);
}

void probeAudio() {
  const int flags = Mix_Init(MIX_INIT_OGG);
  report((flags & MIX_INIT_OGG) != 0, "Mix_Init(OGG)");
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  report(opened, fmt::format("Mix_OpenAudio on {}: {}", opened ? SDL_GetCurrentAudioDriver() : "-", opened ? "ok" : SDL_GetError()));
  if (!opened) return;
  const std::vector<unsigned char> ogg = encodeTone();
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), int(ogg.size())), 1);
  // The mixer converts to the opened format: 22528 mono frames at 22050 Hz become about 45056
  // stereo frames at 44100 Hz, or some 180000 bytes at 4 bytes a frame. Without the resampling or
  // the second channel it would be about 90000, below the limit.
  report(chunk && chunk->alen > 100000, fmt::format("Ogg of {} bytes decoded to {} bytes", ogg.size(), chunk ? chunk->alen : 0));
  if (chunk && Mix_PlayChannel(-1, chunk, 0) >= 0) {
    SDL_PauseAudio(0);
    // Without the probePullAudio hook on Module the result is -1, which fails the check. The tone
    // is encoded at amplitude 0.3, so 0.05 leaves room for mixing and lossy coding.
    const double peak = EM_ASM_DOUBLE({ return Module['probePullAudio'] ? Module['probePullAudio']() : -1; });
    report(peak > 0.05, fmt::format("mixed tone through the audio callback, peak {:.2f}", peak));
  }
  // Playback stops before the chunk is freed, and the chunk is freed before the mixer closes.
  Mix_HaltChannel(-1);
  Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

void probeStore() {
  sqlite3* db = nullptr;
  report(sqlite3_open("/tmp/probe.db", &db) == SQLITE_OK, fmt::format("sqlite {} open", sqlite3_libversion()));
  char* error = nullptr;
  // CREATE TABLE fails when kv already exists, so this check counts on a database file without
  // that table.
  const int rc = sqlite3_exec(db,
      "PRAGMA journal_mode=WAL; CREATE TABLE kv(k TEXT PRIMARY KEY, v INTEGER);"
      "INSERT INTO kv VALUES('level', 2);", nullptr, nullptr, &error);
  report(rc == SQLITE_OK, fmt::format("sqlite write: {}", error ? error : "ok"));
  sqlite3_free(error);
  int level = 0;
  // SQLite calls the lambda once per row with level passed through as out. If no row comes back,
  // level stays 0 and the check below fails.
  sqlite3_exec(db, "SELECT v FROM kv WHERE k='level'", [](void* out, int, char** values, char**) {
    *static_cast<int*>(out) = std::atoi(values[0]);
    return 0;
  }, &level, nullptr);
  report(level == 2, fmt::format("sqlite read back level {}", level));
  sqlite3_close(db);
}

void probePhysics() {
  b2World world(b2Vec2(0.0f, -10.0f));
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(0.0f, 10.0f);
  b2Body* body = world.CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = 0.5f;
  body->CreateFixture(&circle, 1.0f);
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f, 8, 3);
  const float y = body->GetPosition().y;
  // Exact free fall gives 10 - 5 = 5. Box2D updates velocity before position, so 60 steps fall 10
  // * 1830 / 3600, about 5.08, and y ends near 4.92.
  report(y < 6.0f && y > 4.0f, fmt::format("box2d fell to y {:.3f} in a second", y));
}

void probeHeaders(int argc, char** argv) {
  spdlog::info("spdlog over fmt {}", FMT_VERSION);
  const glm::vec2 v = glm::normalize(glm::vec2(3.0f, 4.0f));
  // The vector (3, 4) has length 5, so x becomes 3 / 5 = 0.6.
  report(std::abs(v.x - 0.6f) < 1e-6f, fmt::format("glm normalize ({:.2f}, {:.2f})", v.x, v.y));
  const toml::table table = toml::parse("speed = 1.5\nname = \"ring\"\n");
  report(table["speed"].value_or(0.0) == 1.5, fmt::format("toml++ speed {}", table["speed"].value_or(0.0)));
  try {
    (void)toml::parse("speed = ");
    // Reached only if parse returned, so exceptions across the wasm build are tested too.
    report(false, "toml++ throws on bad input");
  } catch (const toml::parse_error& e) {
    report(true, fmt::format("toml++ threw: {}", e.description()));
  }
  CLI::App app{"probe"};
  int seed = 7;
  app.add_option("--seed", seed);
  // Bad arguments throw a CLI11 error derived from std::exception, which main reports as a
  // failure; without --seed the value stays 7.
  app.parse(argc, argv);
  report(true, fmt::format("CLI11 seed {}", seed));
  auto tween = tweeny::from(0.0f).to(10.0f).during(100);
  // An integer step advances by duration units: 50 of 100 is halfway, so the linear tween gives 5.
  // peek reads it without moving on.
  tween.step(50);
  report(std::abs(tween.peek() - 5.0f) < 0.01f, fmt::format("tweeny halfway {:.2f}", tween.peek()));
}

}  // namespace

// SDL starts first because the audio probe adds its subsystem to it. An exception skips the
// remaining probes but still counts as one failure, so the summary and exit code hold.
int main(int argc, char** argv) {
  try {
    probeSdl();
    probeText();
    probeAudio();
    probeStore();
    probePhysics();
    probeHeaders(argc, argv);
  } catch (const std::exception& e) {
    report(false, fmt::format("exception: {}", e.what()));
  }
  fmt::print("{}\n", failures == 0 ? "probe passed" : fmt::format("probe: {} failed", failures));
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
