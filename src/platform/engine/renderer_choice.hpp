#pragma once
// Which SDL renderer the window draws with. A GL that is only a rasteriser on the CPU (Mesa's
// llvmpipe or softpipe, SwiftShader) costs far more than SDL's software renderer writing straight
// into the window's surface, so the game keeps GL for real GPUs only.
#include <string>
#include <string_view>

namespace vt {

/// True when `glRenderer` (GL_RENDERER of a context) names a rasteriser that runs on the CPU.
bool isSoftwareRasteriser(std::string_view glRenderer);

/// The GL_RENDERER string of a GL context made on a hidden window of its own and let go again
/// (so a window that ends up without GL never loads it), or empty where GL does not open.
std::string probeGlRenderer();

}  // namespace vt
