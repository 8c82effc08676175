#include "platform/ui/still_picture.hpp"

#include "platform/base/log.hpp"
#include "platform/ui/shape_mesh.hpp"

#include <utility>

namespace vt::ui {
namespace {

// A picture is worth its copy once what it stands for covers the screen three times (what lies
// below counts once): a window's veil over a screen's shade, not a screen alone. A later one
// replaces it when it stands for half a screen more.
constexpr double kWorthScreens = 3.0;
constexpr double kBetterScreens = 0.5;

bool sameSize(SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; }

double coverage(const UiSteps& steps, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += steps[i].area();
  return sum;
}

}  // namespace

StillPicture::StillPicture(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  available_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

StillPicture::~StillPicture() { drop(); }

void StillPicture::drop() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  heldSteps_.clear();
}

std::size_t StillPicture::bytes() const {
  return texture_ ? static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4 : 0;
}

std::size_t StillPicture::begin(const UiSteps& steps, std::optional<std::uint64_t> below) {
  below_ = below;
  takeAt_.reset();
  lead_ = 0;
  frameSize_ = {};
  // Only the screen itself is kept, unscaled: a texture target or a scaled renderer draws anew.
  if (!available_ || !below || SDL_GetRenderTarget(renderer_) || !ShapeMesh::wholePixelRaster(renderer_) ||
      SDL_GetRendererOutputSize(renderer_, &frameSize_.x, &frameSize_.y) != 0) {
    drop();
    return 0;
  }
  if (lastBelow_ == below && sameSize(lastSize_, frameSize_)) lead_ = sharedLead(steps, lastSteps_);
  // Taken only after the same first steps held over three frames: a picture of a window still
  // sliding in would be dropped at once.
  const bool stillSince = lead_ > 0 && lastLead_ >= lead_;
  const double screen = static_cast<double>(frameSize_.x) * frameSize_.y;

  if (texture_ && heldBelow_ == *below && sameSize(size_, frameSize_) && heldSteps_.size() <= steps.size() &&
      sharedLead(steps, heldSteps_) == heldSteps_.size()) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    ++uses_;
    if (stillSince && coverage(steps, heldSteps_.size(), lead_) >= kBetterScreens * screen) takeAt_ = lead_;
    return heldSteps_.size();
  }
  drop();
  if (stillSince && screen + coverage(steps, 0, lead_) >= kWorthScreens * screen) takeAt_ = lead_;
  return 0;
}

void StillPicture::take(const UiSteps& steps) {
  if (!takeAt_ || !below_) return;
  if (texture_ && !sameSize(size_, frameSize_)) drop();
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frameSize_.x, frameSize_.y);
    if (!texture_) {
      log::warn("ui: no {}x{} picture of what holds still ({}); drawing it every frame", frameSize_.x, frameSize_.y,
                SDL_GetError());
      available_ = false;
      return;
    }
    size_ = frameSize_;
  }
  void* pixels = nullptr;
  int pitch = 0;
  bool read = SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0;
  if (read) {
    read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(texture_);
  }
  if (!read) {
    log::warn("ui: cannot read the screen back ({}); drawing what holds still every frame", SDL_GetError());
    drop();
    available_ = false;
    return;
  }
  heldSteps_.assign(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(*takeAt_));
  heldBelow_ = *below_;
}

void StillPicture::end(UiSteps& steps) {
  lastSteps_.swap(steps);
  lastBelow_ = below_;
  lastSize_ = frameSize_;
  lastLead_ = lead_;
}

}  // namespace vt::ui
