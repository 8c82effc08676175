#pragma once
// The desktop's way to an address: the desktop's opener (xdg-open) is started with the address as
// its one argument, never through a shell, and left to run on its own.
#include <string>

#include "platform/services/address_opener.hpp"

namespace vt::services {

class DesktopAddressOpener final : public AddressOpener {
 public:
  /// `program` is looked up on PATH unless it has a slash; tests swap it.
  explicit DesktopAddressOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

 protected:
  bool launch(const std::string& address) override;

 private:
  std::string program_;
};

}  // namespace vt::services
