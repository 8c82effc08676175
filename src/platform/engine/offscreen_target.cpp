/*
 * Owns a 32-bit memory surface and the software renderer on it, and reads the picture back as
 * single pixels or as a PNG. SDL may hold drawing commands in a queue, so both ways of reading
 * flush it first. Saving has two stages, encoding into a byte vector through a custom SDL stream
 * and then writing those bytes with C file calls, and each stage logs its own failure.
 */
#include "platform/engine/offscreen_target.hpp"

#include "platform/base/log.hpp"
#include "platform/sdl/blend_fill.hpp"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace vt {

OffscreenTarget::OffscreenTarget(glm::ivec2 size) {
  // A side below 1 is raised to 1, so a size of 0x0 still gives a surface of one pixel.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.x), std::max(1, size.y), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) throw std::runtime_error(fmt::format("offscreen: no {}x{} surface: {}", size.x, size.y, SDL_GetError()));
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    // The message is copied before another SDL call can change it. The surface is freed by hand
    // because the destructor does not run when the constructor throws.
    const std::string why = SDL_GetError();
    SDL_FreeSurface(surface_);
    throw std::runtime_error(fmt::format("offscreen: no software renderer: {}", why));
  }
  sdl::drawsInto(renderer_, surface_);
}

OffscreenTarget::~OffscreenTarget() {
  // Undoes the constructor's call while the renderer still exists; the renderer then goes before
  // the surface it draws on.
  sdl::drawsInto(renderer_, nullptr);
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

glm::ivec4 OffscreenTarget::pixel(int x, int y) const {
  SDL_RenderFlush(renderer_);
  // A point outside is moved to the nearest edge: on a surface 100 pixels wide, x = 120 reads
  // column 99.
  x = std::clamp(x, 0, surface_->w - 1);
  y = std::clamp(y, 0, surface_->h - 1);
  // Rows are stepped in bytes by the pitch, which may be more than four times the width; within a
  // row, pixels are 32-bit values, as the constructor's format sets.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

namespace {

// An SDL stream that appends what is written to a byte vector: the PNG is made in memory, so
// every failure of the file write itself (a full disk) is seen.
SDL_RWops* memoryWriter(std::vector<char>& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // The stream holds only a pointer, so the vector must outlive it.
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(static_cast<std::vector<char>*>(c->hidden.unknown.data1)->size()); };
  rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
    // Only telling where it stands: the encoder writes straight through.
    if (offset != 0 || whence != RW_SEEK_CUR) return -1;
    return static_cast<Sint64>(static_cast<std::vector<char>*>(c->hidden.unknown.data1)->size());
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  // SDL expects the number of objects written, not bytes: one object of 500 bytes appends 500 and
  // returns 1.
  rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
    auto* out = static_cast<std::vector<char>*>(c->hidden.unknown.data1);
    const char* from = static_cast<const char*>(data);
    out->insert(out->end(), from, from + size * count);
    return count;
  };
  // Frees the stream alone; the bytes stay with the caller, who writes them out afterwards.
  rw->close = [](SDL_RWops* c) -> int {
    SDL_FreeRW(c);
    return 0;
  };
  return rw;
}

// Writes `bytes` to `file`; the reason when any step fails.
std::string writeFile(const std::filesystem::path& file, const std::vector<char>& bytes) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return std::strerror(errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
  // Kept now because fclose may change errno, and the file is closed even after a failed write.
  const int writeError = errno;
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) return std::strerror(written ? errno : writeError);
  return {};
}

}  // namespace

bool OffscreenTarget::savePng(const std::filesystem::path& file) const {
  SDL_RenderFlush(renderer_);
  if (file.has_parent_path()) {
    std::error_code ignored;
    // A folder that cannot be made needs no message here: opening the file then fails and gives
    // the reason.
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  std::vector<char> bytes;
  SDL_RWops* memory = memoryWriter(bytes);
  // The 1 hands the stream to the library to close.
  if (!memory || IMG_SavePNG_RW(surface_, memory, 1) != 0) {
    log::warn("screenshot: cannot make {}: {}", file.string(), IMG_GetError());
    return false;
  }
  if (const std::string why = writeFile(file, bytes); !why.empty()) {
    log::warn("screenshot: cannot write {}: {}", file.string(), why);
    return false;
  }
  log::info("screenshot: {}", file.string());
  return true;
}

}  // namespace vt
