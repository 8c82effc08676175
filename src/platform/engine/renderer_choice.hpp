#pragma once
// Which SDL renderer the window draws with. A GL that is only a rasteriser on the CPU (Mesa's
// llvmpipe or softpipe, SwiftShader) costs far more than SDL's software renderer writing straight
// into the window's surface, so the game keeps GL for real GPUs only.
#include <string>
#include <string_view>

namespace vt {

/// True when `glRenderer` (GL_RENDERER of a context) names a rasteriser that runs on the CPU.
bool isSoftwareRasteriser(std::string_view glRenderer);

/// Whether the machine has a GPU GL could draw with (a DRM device in /dev/dri). Without one,
/// the window never loads GL: once loaded, a CPU rasteriser stays resident for the whole run.
bool hasGpuDevice();

/// The GL_RENDERER string of the current GL context (a GL renderer's), or empty without one.
std::string currentGlRenderer();

}  // namespace vt
