#pragma once
// The picture of the part of a frame that holds still, on the software renderer: while a window
// stays open over a screen that does not change, everything under the window (the world, the
// screen, its shade) is copied in as one opaque picture instead of drawn again layer by layer.
//
// It needs no word from the game when something changes: each frame lists its drawing steps,
// and what lies below the canvas (the world) comes as one key. The picture stands for the steps
// it was taken after; on a frame whose first steps and key are those, it is copied and only the
// rest is drawn. It is taken once the same first steps have held for three frames, and only
// when they cover the screen three times over (a window's veil over a screen's shade), and
// dropped (its memory freed) on the first frame that differs from it.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/ui/ui_draw_list.hpp"

namespace vt::ui {

class StillPicture {
 public:
  /// Works on `renderer` when it is the software one; otherwise it never takes a picture.
  explicit StillPicture(SDL_Renderer* renderer);
  ~StillPicture();
  StillPicture(const StillPicture&) = delete;
  StillPicture& operator=(const StillPicture&) = delete;

  /// Starts a frame of `steps` over what `below` stands for (none: unknown, so never the same).
  /// When the picture stands for the first steps, it is copied onto the target and their count
  /// returned: draw from there on. Otherwise 0.
  std::size_t begin(const UiSteps& steps, std::optional<std::uint64_t> below);
  /// The step before which the picture is to be taken this frame (call take() then), or none.
  std::optional<std::size_t> takeAt() const { return takeAt_; }
  /// Keeps what the target holds now as the picture of this frame's first takeAt() steps.
  void take(const UiSteps& steps);
  /// Ends the frame begun with `steps`, which it keeps; `steps` gets the frame before's back, to be
  /// cleared and filled again.
  void end(UiSteps& steps);

  /// Whether a picture is held.
  bool held() const { return texture_ != nullptr; }
  /// Frames that copied the picture in, since creation.
  std::uint64_t uses() const { return uses_; }
  /// Pixel bytes held (0 without a picture).
  std::size_t bytes() const;

 private:
  void drop();

  SDL_Renderer* renderer_;
  bool available_ = false;
  SDL_Texture* texture_ = nullptr;
  SDL_Point size_{};
  /// The steps and key the picture stands for.
  UiSteps heldSteps_;
  std::uint64_t heldBelow_ = 0;
  /// The frame before: its steps and key, and how many of its first steps were as the frame
  /// before it.
  UiSteps lastSteps_;
  std::optional<std::uint64_t> lastBelow_;
  SDL_Point lastSize_{};
  std::size_t lastLead_ = 0;
  /// This frame's.
  std::optional<std::uint64_t> below_;
  SDL_Point frameSize_{};
  std::size_t lead_ = 0;
  std::optional<std::size_t> takeAt_;
  std::uint64_t uses_ = 0;
};

}  // namespace vt::ui
