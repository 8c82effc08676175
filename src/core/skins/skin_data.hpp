#pragma once
// The skin catalogue of the game: filled from its text table when the object starts (or set
// directly by the scene), complete before the skin manager starts, unchanged afterwards.
#include "core/skins/edit_skin_data.hpp"
#include "core/skins/skin_catalogue_text.hpp"
#include "core/registered.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vt {

class SkinData : public Registered<SkinData> {
 public:
  /// The one catalogue, registered when it is created and cleared when it goes.
  static inline SkinData* Instance = nullptr;

  /// The catalogue as a text table; may be absent.
  std::optional<SkinCatalogueText> SkinDataText;
  /// Rebuild the catalogue from SkinDataText when the object starts.
  bool DoReset = false;
  /// The catalogue, by skin index.
  std::vector<EditSkinData> EditSkinsDatas;
  /// The bad row that stopped the last rebuild, as logged ("file:line: problem"); the game's
  /// launch refuses to start on it.
  std::optional<std::string> Problem;

  SkinData() : Registered(Instance, this) {}
  /// A catalogue rebuilt from `text` when it starts, as the launch makes it.
  explicit SkinData(std::optional<SkinCatalogueText> text)
      : Registered(Instance, this), SkinDataText(std::move(text)), DoReset(true) {}
  void start() override;

  /// Rebuilds the catalogue from SkinDataText; without a text the list stays as it is. A bad row
  /// stops reading there (logged with file and line); the rows before it stay.
  void init();
  /// Runs the start-time rebuild if it has not run yet, so the skin manager can rely on a
  /// complete catalogue whatever order the objects start in.
  void PrepareCatalogue();

 private:
  bool prepared_ = false;
};

}  // namespace vt
