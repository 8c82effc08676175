#pragma once
// A shared library opened when the game first needs it rather than with the program, for those
// that bring many more with them (each loaded before main() delays the first frame).
#include <string>
#include <type_traits>

namespace vt {

class LateLibrary {
 public:
  /// Opens `file` (a soname such as "libfoo.so.1"); it stays open until the process ends.
  explicit LateLibrary(const char* file);

  /// Points `call` at the library's function `name`; a missing one is the problem().
  template <class Call>
  void find(Call& call, const char* name) {
    static_assert(std::is_pointer_v<Call>);
    call = reinterpret_cast<Call>(symbol(name));
  }
  /// Why the library, or the first call looked for, is missing; empty when everything was found.
  const std::string& problem() const { return problem_; }

 private:
  void* symbol(const char* name);

  std::string file_;
  void* handle_ = nullptr;
  std::string problem_;
};

}  // namespace vt
