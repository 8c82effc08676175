#include "services/tips/save_notice.hpp"

#include "core/saved_state.hpp"
#include "services/text/r3_strings.hpp"
#include "services/tips/tips_manager.hpp"

namespace vt {

void SaveNotice::start() {
  if (!SavedState::attached() || !SavedState::store().cannotBeKept()) return;
  ShowTip(R3::strings::TipSaveNotKept, kSeconds);
}

}  // namespace vt
