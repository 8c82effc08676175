#pragma once
// How the level generator reaches the saved progress without knowing the store.
#include <functional>
#include <string>

namespace vt {

/// Writes one integer to the saved state under `key`; the store adapter is supplied by the caller.
using LevelProgressWriter = std::function<void(const std::string& key, int value)>;

}  // namespace vt
