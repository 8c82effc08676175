#pragma once
// Typed reads from a TOML settings file. Every failure is a ConfigError whose message names the
// file, the line where there is one, the key and what was expected there, so bad data stops
// start-up with a message that says what to fix.
//
//   ConfigReader scene = ConfigReader::load("assets/scene.toml");
//   ConfigReader match = scene.section("match");
//   float dotY = match.getFloat("dotY");            // "scene.toml:12: key "match.dotY" must be a number"
//   for (std::size_t i = 0; i < match.arraySize("aaColors"); ++i) match.element("aaColors", i) ...
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A view of one table of a parsed file; cheap to copy, sections share the parsed document.
class ConfigReader {
 public:
  /// No value of a settings file comes near this either way (the UI's reference is 1920 pixels);
  /// a number past it is a slip, and as a float it could be infinite.
  static constexpr int kLargestNumber = 100000;

  /// Parses `file`; throws ConfigError for a missing file or a syntax error (with its line).
  static ConfigReader load(const std::filesystem::path& file);
  /// Parses `text` as if it were the file named `fileName` (for tests and built-in defaults).
  static ConfigReader parse(std::string_view text, std::string fileName);

  /// The file name used in messages.
  const std::string& fileName() const;
  /// The dotted path of this table from the root ("" for the root).
  const std::string& path() const { return prefix_; }

  /// True when `key` is present (of any type).
  bool has(std::string_view key) const;
  /// The sub-table `key`; throws when absent or not a table.
  ConfigReader section(std::string_view key) const;
  /// Names of the keys of this table, in file order.
  std::vector<std::string> keys() const;
  /// Length of the array `key`; throws when absent or not an array.
  std::size_t arraySize(std::string_view key) const;
  /// Table `index` of the array of tables `key`.
  ConfigReader element(std::string_view key, std::size_t index) const;

  /// A number (integer or float) from -kLargestNumber to kLargestNumber.
  float getFloat(std::string_view key) const;
  /// A number (integer or float) in [min, max].
  float getFloat(std::string_view key, float min, float max) const;
  /// A number strictly above zero, at most kLargestNumber.
  float getPositive(std::string_view key) const;
  /// An integer in [min, max].
  int getInt(std::string_view key, int min = -kLargestNumber, int max = kLargestNumber) const;
  bool getBool(std::string_view key) const;
  std::string getString(std::string_view key) const;
  /// A string that is not empty.
  std::string getName(std::string_view key) const;
  /// An array of two numbers.
  glm::vec2 getVec2(std::string_view key) const;
  /// An array of three numbers.
  glm::vec3 getVec3(std::string_view key) const;
  /// A colour: "#rrggbb" or "#rrggbbaa", or an array of three or four numbers in [0, 1].
  glm::vec4 getColor(std::string_view key) const;
  /// An array of integers, each in [min, max].
  std::vector<int> getIntArray(std::string_view key, int min = -kLargestNumber, int max = kLargestNumber) const;
  /// An array of strings.
  std::vector<std::string> getStringArray(std::string_view key) const;

  /// Throws the ConfigError for `key` holding something other than `expected`.
  [[noreturn]] void fail(std::string_view key, std::string_view expected) const;

 private:
  struct Document;
  ConfigReader(std::shared_ptr<const Document> doc, std::string prefix);
  std::string fullKey(std::string_view key) const;

  std::shared_ptr<const Document> doc_;
  std::string prefix_;
};

}  // namespace vt
