#pragma once
// The share sheet: a text or a picture handed to whatever the device shares with. The desktop
// puts the text, or the picture's path, on the clipboard.
#include <filesystem>
#include <string>
#include <vector>

namespace vt::services {

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  /// False when the text could not be handed over.
  virtual bool shareText(const std::string& text) = 0;
  /// The picture is a PNG file; false when it could not be handed over.
  virtual bool sharePicture(const std::filesystem::path& png) = 0;
};

/// The desktop's: the clipboard (SDL's, so it needs the video subsystem, which a window has).
class ClipboardShareSheet final : public ShareSheet {
 public:
  bool shareText(const std::string& text) override;
  bool sharePicture(const std::filesystem::path& png) override;
};

/// Keeps what it was given, for tests.
class RecordingShareSheet final : public ShareSheet {
 public:
  bool shareText(const std::string& text) override {
    texts.push_back(text);
    return true;
  }
  bool sharePicture(const std::filesystem::path& png) override {
    pictures.push_back(png);
    return true;
  }
  std::vector<std::string> texts;
  std::vector<std::filesystem::path> pictures;
};

}  // namespace vt::services
