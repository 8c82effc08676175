#pragma once
// Runs a check in a child process without root's rights, so file permissions hold for it even
// when the tests run as root.
#include <functional>
#include <string>

namespace vt::testkit {

/// Runs `check` in a forked child that drops to the user "nobody" when it is root. Returns what
/// the check said went wrong ("" when it passed); a child that dies says so.
std::string runUnprivileged(const std::function<std::string()>& check);

}  // namespace vt::testkit
