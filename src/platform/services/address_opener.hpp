#pragma once
// Opening an address outside the game, in the system's browser. Only web addresses are ever
// opened: open() refuses anything but http and https with a log line, whatever the backend.
#include <string>
#include <string_view>

namespace vt::services {

/// True for an http or https address with a host, in printable ASCII without spaces.
bool IsWebAddress(std::string_view address);

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  /// Opens `address` when it is a web address; false (and a log line) when it is refused or the
  /// browser could not be started.
  bool open(std::string_view address);

 protected:
  /// Hands a checked web address to the system; false when that failed.
  virtual bool launch(const std::string& address) = 0;
};

}  // namespace vt::services
