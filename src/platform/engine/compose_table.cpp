/*
 * Points the compose variable at an empty file, then restores the user's value, or unsets it if
 * there was none before.
 */
#include "platform/engine/compose_table.hpp"

#include <cstdlib>

namespace vt {
namespace {

constexpr const char* kVariable = "XCOMPOSEFILE";

}  // namespace

ComposeTableSkipped::ComposeTableSkipped() {
  if (const char* users = std::getenv(kVariable)) users_ = users;
  setenv(kVariable, "/dev/null", 1);
}

ComposeTableSkipped::~ComposeTableSkipped() {
  if (users_) setenv(kVariable, users_->c_str(), 1);
  else unsetenv(kVariable);
}

}  // namespace vt
