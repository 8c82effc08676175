#pragma once
// C++20 coroutines where the standard library has them; the browser build's older library has
// them only under std::experimental, and its compiler takes them from there when named in std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
