#pragma once
// Sharing the game: a text with the two store links, or a picture of the screen, handed to the
// share sheet; every share tap counts for the share mission.
#include "core/registered.hpp"
#include "platform/services/share_sheet.hpp"

#include <filesystem>
#include <functional>
#include <string>

namespace vt {

struct ShareManagerDef {
  /// The share sheet; must outlive the manager. Null: nothing is handed over.
  services::ShareSheet* sheet = nullptr;
  /// The Android store's address up to its "id=", the package id, the iOS store's address up to
  /// its numeric id, and that id.
  std::string Gurl;
  std::string GAppID;
  std::string Aurl;
  std::string AAppID;
  /// Writes the picture to share as a PNG; empty: there is no picture.
  std::function<bool(const std::filesystem::path&)> image;
  /// Where the picture is written.
  std::filesystem::path pictureFile;
};

class ShareManager : public Registered<ShareManager> {
 public:
  /// The live share manager, or null while the scene has none.
  static inline ShareManager* Instance = nullptr;

  explicit ShareManager(ShareManagerDef def = {});

  /// The share text: the localized message, then each store's padded name and link.
  std::string ShareText() const;
  /// Shares the text, then counts mission 6.
  void ShareString();
  /// Shares the picture when there is one; counts mission 6 in any case.
  void ShareImg();

 private:
  ShareManagerDef def_;
};

}  // namespace vt
