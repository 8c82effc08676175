#include "platform/ui/shape_mesh_memo.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vt::ui {
namespace {

// Bit for bit, so that keys of -0 and 0, which may cut to other pixels, stay apart.
bool same(const ShapeMeshKey& a, const ShapeMeshKey& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

static_assert(sizeof(ShapeMeshKey) == 2 * 4 + 16 + 2 * 4 + 2 * 4 + 16, "keys are compared as bytes: no padding");

}  // namespace

const ShapeMesh* ShapeMeshMemo::find(const ShapeMeshKey& key, SDL_Point origin) {
  auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return same(e.key, key); });
  if (kept == entries_.end()) return nullptr;
  ++found_;
  kept->used = frame_;
  kept->mesh.moveTo(origin);
  return &kept->mesh;
}

const ShapeMesh* ShapeMeshMemo::keep(const ShapeMeshKey& key, ShapeMesh&& mesh) {
  if (entries_.size() < kCapacity) {
    entries_.push_back({key, std::move(mesh), frame_});
    return &entries_.back().mesh;
  }
  auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
  if (oldest->used == frame_) return nullptr;
  *oldest = {key, std::move(mesh), frame_};
  return &oldest->mesh;
}

void ShapeMeshMemo::endFrame() {
  std::erase_if(entries_, [this](const Entry& e) { return frame_ - e.used >= 2; });
  ++frame_;
}

}  // namespace vt::ui
