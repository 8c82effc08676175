#pragma once
// The address opener of tests: keeps the addresses it was asked to open instead of opening them.
#include <string>
#include <vector>

#include "platform/services/address_opener.hpp"

namespace vt::services {

class RecordingAddressOpener final : public AddressOpener {
 public:
  /// The web addresses that got through the check, in order.
  std::vector<std::string> opened;

 protected:
  bool launch(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
};

}  // namespace vt::services
