#pragma once
// Where the window was: its size, place and fullscreen, kept in the desktop's config folder
// ($XDG_CONFIG_HOME/voltrane/window.toml) rather than in the save, as they belong to the desktop
// and not to the player's progress.
//
//   width = 540
//   height = 960
//   x = 100          # x and y are left out when the window manager placed it
//   y = 40
//   fullscreen = false
#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vt {

struct WindowPlacement {
  /// Size in window units when not fullscreen.
  glm::ivec2 size{540, 960};
  /// Top-left corner on the desktop when not fullscreen; unset leaves it to the window manager.
  std::optional<glm::ivec2> position{};
  /// Whether the window was fullscreen.
  bool fullscreen = false;
};

/// A display's usable rectangle on the desktop.
struct DisplayArea {
  /// Top-left corner.
  glm::ivec2 origin{0};
  /// Width and height.
  glm::ivec2 size{0};
};

/// $XDG_CONFIG_HOME/voltrane/window.toml, else ~/.config/voltrane/window.toml.
std::filesystem::path windowPlacementFile();

/// The placement in `file`; nothing when there is no file. A file that cannot be read as one
/// gives nothing too, with `why` saying what was wrong (the window then opens as by default).
std::optional<WindowPlacement> readWindowPlacement(const std::filesystem::path& file, std::string* why = nullptr);
/// Writes `placement` to `file`, making its folder; false when it cannot be written.
bool writeWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement);

/// The window manager's frame round a window: its left and top edges, in window units.
struct FrameBorders {
  int left = 0;
  int top = 0;
};

/// Where the frame of a window whose inside is at `inside` starts. A window is opened at the
/// place of its frame (the window manager puts the frame there and the inside below its title
/// bar), so this is the place to keep; keeping the inside's own would move the window down by
/// the title bar at every launch.
glm::ivec2 frameOrigin(glm::ivec2 inside, FrameBorders borders);

/// `placement` as it can be opened on `displays`: a size that fits inside no display becomes
/// `fallbackSize` (and loses its position), a position that leaves the window outside every
/// display is dropped. With no displays known, the placement is taken as it is.
WindowPlacement fitToDisplays(WindowPlacement placement, const std::vector<DisplayArea>& displays,
                              glm::ivec2 fallbackSize);

}  // namespace vt
