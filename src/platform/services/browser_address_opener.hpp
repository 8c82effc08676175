#pragma once
// A browser build's way to an address: a new tab, which shares nothing with the game's page.
#include "platform/services/address_opener.hpp"

namespace vt::services {

class BrowserAddressOpener final : public AddressOpener {
 protected:
  bool launch(const std::string& address) override;
};

}  // namespace vt::services
