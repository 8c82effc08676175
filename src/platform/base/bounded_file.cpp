#include "platform/base/bounded_file.hpp"

#include <fmt/format.h>

#include <array>
#include <fstream>

namespace vt {

std::string BoundedFile::reason(std::size_t limit) const {
  switch (outcome) {
    case Outcome::Read: return {};
    case Outcome::CannotOpen: return "cannot be read";
    case Outcome::ReadFailed: return "could not be read to its end";
    case Outcome::TooLarge:
      if (limit % (std::size_t{1} << 20) == 0) return fmt::format("is larger than {} MiB; refused", limit >> 20);
      return fmt::format("is larger than {} bytes; refused", limit);
  }
  return {};
}

BoundedFile readBoundedFile(const std::filesystem::path& path, std::size_t limit) {
  BoundedFile result;
  std::ifstream in(path, std::ios::binary);
  if (!in) return result;
  std::array<char, 64 * 1024> chunk{};
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (result.content.size() + got > limit) {
      result.content.clear();
      result.content.shrink_to_fit();
      result.outcome = BoundedFile::Outcome::TooLarge;
      return result;
    }
    result.content.append(chunk.data(), got);
  }
  if (in.bad()) {
    result.content.clear();
    result.outcome = BoundedFile::Outcome::ReadFailed;
    return result;
  }
  result.outcome = BoundedFile::Outcome::Read;
  return result;
}

}  // namespace vt
