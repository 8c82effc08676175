#pragma once
// Reads character model files (assets/models/<name>.toml).
//
//   name = "Classic_01"            # must match the file name
//   stride_rate = 3.5              # optional: strides per second per unit of speed
//   [palette]                      # named colours, "#rrggbb" or "#rrggbbaa"
//   shirt = "#e53935"
//   [[joint]]                      # each joint after its parent
//   name = "leg_l"
//   parent = "hips"                # optional: absent for the root
//   at = [0.085, 0.0, 0.0]         # pivot in the parent's space
//   rest = [0, 0, 5]               # optional: rest rotation, degrees
//   run = { swing = 40, phase = 0.5, offset = 0, one_sided = false, bob = 0 }  # optional
//   [[part]]
//   joint = "leg_l"
//   shape = "box"                  # box | sphere | cylinder
//   size = [0.1, 0.2, 0.1]         # full extent in x, y, z
//   at = [0, -0.1, 0]              # optional: centre in the joint's space
//   color = "shorts"               # palette key or "#rrggbb"
//   taper = [0.8, 0.9]             # optional (box, cylinder): top face scale in x and z
//   rotate = [0, 0, 0]             # optional: degrees
//   shine = 0.3                    # optional: highlight strength
//   segments = 8                   # optional (sphere, cylinder); rings = 6 (sphere)
//   divisions = 3                  # optional (box): cuts per face edge, for even lighting
//   open = true                    # optional (box, cylinder): no top and bottom, a band
//   cut = 0.2                      # optional (sphere): keep only what is above 0.2 of the radius
#include "platform/render/model_asset.hpp"

#include <filesystem>
#include <stdexcept>

namespace vt::render {

/// A model file that cannot be used; the message names the file, the key and what was expected.
class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Loads and builds the model in `path`; throws ModelError.
ModelAsset loadModel(const std::filesystem::path& path);

}  // namespace vt::render
