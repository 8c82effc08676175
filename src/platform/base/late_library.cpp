#include "platform/base/late_library.hpp"

#include <dlfcn.h>

namespace vt {

LateLibrary::LateLibrary(const char* file) : file_(file), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) {
    const char* why = dlerror();
    problem_ = why ? why : file_ + ": cannot be opened";
  }
}

void* LateLibrary::symbol(const char* name) {
  if (!handle_) return nullptr;
  void* found = dlsym(handle_, name);
  if (!found && problem_.empty()) problem_ = file_ + " has no " + name;
  return found;
}

}  // namespace vt
