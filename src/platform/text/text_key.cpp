/*
 * Resolves a text key through the registered localization service, falling back to the key itself
 * while there is none.
 */
#include "platform/text/text_key.hpp"

#include "platform/base/log.hpp"

namespace vt::text {

Localization* TextKey::serviceOrWarn() const {
  Localization* service = registeredLocalization();
  // Shared by all TextKey objects, so the warning appears once per run and names only the first
  // key that was asked for.
  static bool warned = false;
  if (!service && !warned) {
    warned = true;
    log::warn("text: no localization service registered, showing keys such as \"{}\"", key_);
  }
  return service;
}

std::string TextKey::str() const {
  if (Localization* service = serviceOrWarn()) return service->text(key_);
  return std::string(key_);
}

}  // namespace vt::text
