#include "core/skins/skin_data.hpp"

#include "platform/base/log.hpp"

#include <fmt/format.h>

namespace vt {

void SkinData::start() { PrepareCatalogue(); }

void SkinData::PrepareCatalogue() {
  if (prepared_) return;
  prepared_ = true;
  if (DoReset && SkinDataText) init();
}

void SkinData::init() {
  if (!SkinDataText) return;
  EditSkinsDatas.clear();
  SkinCatalogueParse parse = ParseSkinCatalogue(SkinDataText->content);
  EditSkinsDatas = std::move(parse.skins);
  Problem.reset();
  if (parse.error) {
    Problem = fmt::format("{}:{}: {}", SkinDataText->name, parse.error->line, parse.error->problem);
    log::error("skins: {}; loading stopped at this row, {} skins kept", *Problem, EditSkinsDatas.size());
  }
}

}  // namespace vt
