#pragma once
// What every fuzz target shares: the input as text, a scratch file for readers that take a path,
// and a quiet log (a reader that logs each refusal would drown the fuzzer's own output).
#include "platform/base/log.hpp"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vt::fuzz {

/// The fuzzer's bytes as text.
inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A folder of this process for scratch files, made once and emptied by the caller.
inline const std::filesystem::path& scratchDir() {
  static const std::filesystem::path dir = [] {
    auto path = std::filesystem::temp_directory_path() / ("voltrane-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(scratchDir(), ignored);
    });
    return path;
  }();
  return dir;
}

/// Writes `bytes` as the file `name` in an emptied scratch folder; returns its path.
inline std::filesystem::path scratchFile(std::string_view name, std::string_view bytes) {
  std::error_code ignored;
  for (const auto& item : std::filesystem::directory_iterator(scratchDir(), ignored)) {
    std::filesystem::remove_all(item.path(), ignored);
  }
  const std::filesystem::path file = scratchDir() / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

/// Turns the log off once, before the first input.
inline void quietLog() { log::setStdoutEnabled(false); }

}  // namespace vt::fuzz
