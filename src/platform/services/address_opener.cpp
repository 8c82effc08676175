/*
 * Checks that an address is plain http or https before handing it to launch, and logs the outcome;
 * callers get the same false for a refused address and a failed launch.
 */
#include "platform/services/address_opener.hpp"

#include <algorithm>
#include <cctype>

#include "platform/base/log.hpp"

namespace vt::services {
namespace {

constexpr std::size_t kLongestAddress = 2048;

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  if (address.size() > kLongestAddress) return false;
  // Spaces, control characters and non-ASCII bytes all fail here, whether char is signed
  // (negative) or unsigned (above 0x7e).
  if (!std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 0x7f; })) return false;
  std::string_view rest;
  if (startsWithNoCase(address, "https://")) rest = address.substr(8);
  else if (startsWithNoCase(address, "http://")) rest = address.substr(7);
  else return false;
  return !rest.empty() && rest.front() != '/';
}

bool AddressOpener::open(std::string_view address) {
  if (!IsWebAddress(address)) {
    log::warn("open address refused (only http and https addresses are opened): \"{}\"", address);
    return false;
  }
  if (!launch(std::string(address))) {
    log::warn("open address {}: the browser could not be started", address);
    return false;
  }
  log::info("open address {}", address);
  return true;
}

}  // namespace vt::services
