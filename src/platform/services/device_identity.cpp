#include "platform/services/device_identity.hpp"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace vt::services {
namespace {

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// An unreadable file and one holding only white space both give an empty string, which the caller
// takes as no id yet.
std::string ReadId(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return Trimmed(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Written beside the final name and renamed over it, so a crash never leaves half an id.
bool WriteId(const std::filesystem::path& file, const std::string& id) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << id << '\n';
    // The bytes reach the disk only as the file closes: on a full disk that is where it fails,
    // and renaming the empty part over the name would leave an id of nothing.
    out.close();
    if (!out) {
      std::filesystem::remove(part, error);
      return false;
    }
  }
  std::filesystem::rename(part, file, error);
  if (error) std::filesystem::remove(part, error);
  return !error;
}

}  // namespace

InstallIdFile::InstallIdFile(std::filesystem::path dataDir) : file_(std::move(dataDir) / std::string(kFileName)) {}

std::string InstallIdFile::UniqueIdentifier() {
  if (!cached_.empty()) return cached_;
  std::string id = ReadId(file_);
  if (id.empty()) {
    id = NewInstallId();
    // The throw leaves the cache empty, so the next call starts again from the file.
    if (!WriteId(file_, id)) throw std::runtime_error("cannot create the install id " + file_.string());
  }
  cached_ = id;
  return cached_;
}

std::string FixedDeviceIdentity::UniqueIdentifier() {
  // Failed calls count too: with two failing reads, calls 1 and 2 throw and call 3 returns the id.
  ++reads_;
  if (reads_ <= failingReads_) throw std::runtime_error("device identity test double told to fail");
  return id_;
}

std::string NewInstallId() {
  // The device's entropy, not the game's generator: a seeded run must not repeat install ids, and
  // making one must not shift the game's draws.
  std::random_device entropy;
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t word = entropy();
    // Each 32-bit word fills four bytes, lowest first: 0x11223344 gives 44, 33, 22, 11.
    for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
  }
  // The low four bits stay random: 0xab becomes 0x4b.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  // The low six bits stay random, so the first digit here is 8, 9, a or b: 0xff becomes 0xbf.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // variant 1
  std::string id;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before these bytes group the 32 digits as 8-4-4-4-12.
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += fmt::format("{:02x}", bytes[i]);
  }
  return id;
}

}  // namespace vt::services
