#include "platform/services/browser_address_opener.hpp"

#include <emscripten.h>

// The opened page gets no handle back on the game's (opener cleared). A blocked pop-up gives null;
// asking for "noopener" instead would give null every time and hide that.
EM_JS(int, vt_open_in_new_tab, (const char* address), {
  const opened = window.open(UTF8ToString(address), '_blank');
  if (!opened) return 0;
  opened.opener = null;
  return 1;
});

namespace vt::services {

bool BrowserAddressOpener::launch(const std::string& address) { return vt_open_in_new_tab(address.c_str()) != 0; }

}  // namespace vt::services
