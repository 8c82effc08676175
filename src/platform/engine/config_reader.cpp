#include "platform/engine/config_reader.hpp"

#include "platform/base/bounded_file.hpp"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vt {

// Held through a shared pointer to const, so a section stays usable after the reader it came from
// is gone.
struct ConfigReader::Document {
  toml::table root;
  std::string file;
};

namespace {

std::string describe(const toml::node& node) {
  // A number is shown as found, so "nan" or "1e+300" says what is wrong with it.
  if (auto i = node.value_exact<std::int64_t>()) return fmt::format("{}", *i);
  if (auto f = node.value_exact<double>()) return fmt::format("{}", *f);
  switch (node.type()) {
    case toml::node_type::table: return "a table";
    case toml::node_type::array: return "an array";
    case toml::node_type::string: return "a string";
    case toml::node_type::integer: return "an integer";
    case toml::node_type::floating_point: return "a number";
    case toml::node_type::boolean: return "true or false";
    default: return "a date or time";
  }
}

// Accepts 3 as well as 3.0. value_exact converts nothing, so a string or a boolean gives no
// number.
std::optional<double> numberOf(const toml::node& node) {
  if (auto i = node.value_exact<std::int64_t>()) return static_cast<double>(*i);
  if (auto f = node.value_exact<double>()) return *f;
  return std::nullopt;
}

// The caller must make sure that two characters exist at `at`. A bad digit counts as 0 and clears
// `ok`, which is not set to true here, so one flag can cover several calls. "a0" gives 10 * 16 + 0
// = 160.
int hexByte(std::string_view text, std::size_t at, bool& ok) {
  int value = 0;
  for (std::size_t i = at; i < at + 2; ++i) {
    const char c = text[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) ok = false;
    value = value * 16 + (digit < 0 ? 0 : digit);
  }
  return value;
}

}  // namespace

ConfigReader::ConfigReader(std::shared_ptr<const Document> doc, std::string prefix)
    : doc_(std::move(doc)), prefix_(std::move(prefix)) {}

ConfigReader ConfigReader::load(const std::filesystem::path& file) {
  const BoundedFile read = readBoundedFile(file);
  if (!read.read()) throw ConfigError(fmt::format("{}: {}", file.string(), read.reason()));
  return parse(read.content, file.string());
}

// `fileName` only labels the errors; nothing is opened here.
ConfigReader ConfigReader::parse(std::string_view text, std::string fileName) {
  auto doc = std::make_shared<Document>();
  doc->file = std::move(fileName);
  try {
    doc->root = toml::parse(text, doc->file);
  } catch (const toml::parse_error& e) {
    throw ConfigError(fmt::format("{}:{}: {}", doc->file, e.source().begin.line, e.description()));
  }
  return ConfigReader(std::move(doc), "");
}

const std::string& ConfigReader::fileName() const { return doc_->file; }

// With prefix "a[2]", key "b" gives "a[2].b", while key "[0]" gives "a[2][0]", since an index
// follows its array without a dot. The result is read as a path, so a dotted key reaches into
// nested tables.
std::string ConfigReader::fullKey(std::string_view key) const {
  if (prefix_.empty()) return std::string(key);
  if (!key.empty() && key.front() == '[') return prefix_ + std::string(key);
  return prefix_ + "." + std::string(key);
}

// Looks the key up again to tell a missing key from a wrong value; only a node that exists has a
// source line to report.
void ConfigReader::fail(std::string_view key, std::string_view expected) const {
  const std::string full = fullKey(key);
  const auto node = doc_->root.at_path(full);
  if (!node) {
    throw ConfigError(fmt::format("{}: missing key \"{}\" ({} expected)", doc_->file, full, expected));
  }
  throw ConfigError(fmt::format("{}:{}: key \"{}\" must be {} (found {})", doc_->file,
                                node.node()->source().begin.line, full, expected, describe(*node.node())));
}

bool ConfigReader::has(std::string_view key) const { return static_cast<bool>(doc_->root.at_path(fullKey(key))); }

// Checking for a table here makes a bad section fail at once, not at the first value read from it.
ConfigReader ConfigReader::section(std::string_view key) const {
  const auto node = doc_->root.at_path(fullKey(key));
  if (!node || !node.is_table()) fail(key, "a table");
  return ConfigReader(doc_, fullKey(key));
}

// Keys come in the table's sorted order, not in the order of the file.
std::vector<std::string> ConfigReader::keys() const {
  const toml::table* table = prefix_.empty() ? &doc_->root : doc_->root.at_path(prefix_).as_table();
  std::vector<std::string> out;
  if (!table) return out;
  for (const auto& [k, v] : *table) out.emplace_back(k.str());
  return out;
}

std::size_t ConfigReader::arraySize(std::string_view key) const {
  const auto node = doc_->root.at_path(fullKey(key));
  if (!node || !node.is_array()) fail(key, "an array");
  return node.as_array()->size();
}

// Index 2 of "a" is looked up as "a[2]"; an index past the end finds no node and is reported as a
// missing key.
ConfigReader ConfigReader::element(std::string_view key, std::size_t index) const {
  const std::string item = fmt::format("{}[{}]", key, index);
  const auto node = doc_->root.at_path(fullKey(item));
  if (!node || !node.is_table()) fail(item, "a table");
  return ConfigReader(doc_, fullKey(item));
}

float ConfigReader::getFloat(std::string_view key) const {
  return getFloat(key, -static_cast<float>(kLargestNumber), static_cast<float>(kLargestNumber));
}

// The range is tested on the double before narrowing: with a maximum of 1, 1.00000001 is refused
// although it would round to 1 as a float.
float ConfigReader::getFloat(std::string_view key, float min, float max) const {
  const auto node = doc_->root.at_path(fullKey(key));
  const auto value = node ? numberOf(*node.node()) : std::nullopt;
  // The negated test refuses NaN too.
  if (!value || !(*value >= min && *value <= max)) fail(key, fmt::format("a number from {} to {}", min, max));
  return static_cast<float>(*value);
}

float ConfigReader::getPositive(std::string_view key) const {
  const auto node = doc_->root.at_path(fullKey(key));
  const auto value = node ? numberOf(*node.node()) : std::nullopt;
  // Zero fails the first comparison, and NaN fails both.
  if (!value || !(*value > 0 && *value <= kLargestNumber)) {
    fail(key, fmt::format("a number above 0 and at most {}", kLargestNumber));
  }
  return static_cast<float>(*value);
}

// Only a TOML integer will do, so 3.0 is refused. The comparison is made in 64 bits, so a huge
// number cannot wrap into the range when narrowed.
int ConfigReader::getInt(std::string_view key, int min, int max) const {
  const auto node = doc_->root.at_path(fullKey(key));
  const auto value = node ? node.value_exact<std::int64_t>() : std::nullopt;
  if (!value || *value < min || *value > max) fail(key, fmt::format("an integer from {} to {}", min, max));
  return static_cast<int>(*value);
}

bool ConfigReader::getBool(std::string_view key) const {
  const auto node = doc_->root.at_path(fullKey(key));
  const auto value = node ? node.value_exact<bool>() : std::nullopt;
  if (!value) fail(key, "true or false");
  return *value;
}

std::string ConfigReader::getString(std::string_view key) const {
  const auto node = doc_->root.at_path(fullKey(key));
  const auto value = node ? node.value_exact<std::string>() : std::nullopt;
  if (!value) fail(key, "a string");
  return *value;
}

std::string ConfigReader::getName(std::string_view key) const {
  std::string value = getString(key);
  // An empty string has passed getString(), being present and of the right type, so it needs its
  // own test.
  if (value.empty()) fail(key, "a non-empty string");
  return value;
}

glm::vec2 ConfigReader::getVec2(std::string_view key) const {
  const auto node = doc_->root.at_path(fullKey(key));
  const toml::array* array = node ? node.as_array() : nullptr;
  // The size is settled first, so a wrong count is reported against the whole array; a bad element
  // is then named by getFloat() as "key[0]" or "key[1]".
  if (!array || array->size() != 2) fail(key, "an array of 2 numbers");
  glm::vec2 out;
  for (int i = 0; i < 2; ++i) out[i] = getFloat(fmt::format("{}[{}]", key, i));
  return out;
}

glm::vec3 ConfigReader::getVec3(std::string_view key) const {
  const auto node = doc_->root.at_path(fullKey(key));
  const toml::array* array = node ? node.as_array() : nullptr;
  if (!array || array->size() != 3) fail(key, "an array of 3 numbers");
  glm::vec3 out;
  for (int i = 0; i < 3; ++i) out[i] = getFloat(fmt::format("{}[{}]", key, i));
  return out;
}

glm::vec4 ConfigReader::getColor(std::string_view key) const {
  constexpr std::string_view kExpected = "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1";
  const auto node = doc_->root.at_path(fullKey(key));
  if (!node) fail(key, kExpected);
  if (auto text = node.value_exact<std::string>()) {
    const std::string_view t = *text;
    if ((t.size() != 7 && t.size() != 9) || t[0] != '#') fail(key, kExpected);
    bool ok = true;
    // Starting from ones leaves alpha at 1, opaque, when the text gives only three parts.
    glm::vec4 c(1.f);
    // `i` counts characters after the '#'. For "#ff8000" it takes 0, 2 and 4, reading pairs at 1,
    // 3 and 5 into components 0, 1 and 2: 1, 128 / 255 (about 0.502) and 0. Nine characters add a
    // pair at 7 for alpha.
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) c[static_cast<int>(i / 2)] = static_cast<float>(hexByte(t, i + 1, ok)) / 255.f;
    if (!ok) fail(key, kExpected);
    return c;
  }
  // Null for anything but an array, so a number or a table ends in the same error as a wrong size.
  const toml::array* array = node.as_array();
  if (!array || (array->size() != 3 && array->size() != 4)) fail(key, kExpected);
  glm::vec4 c(1.f);
  for (std::size_t i = 0; i < array->size(); ++i) {
    const auto v = numberOf(*array->get(i));
    if (!v || *v < 0 || *v > 1) fail(key, kExpected);
    c[static_cast<int>(i)] = static_cast<float>(*v);
  }
  return c;
}

// arraySize() fails first if the key is no array, and an empty array gives an empty vector. One
// bad element fails the whole read, named by its index.
std::vector<int> ConfigReader::getIntArray(std::string_view key, int min, int max) const {
  const std::size_t n = arraySize(key);
  std::vector<int> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(getInt(fmt::format("{}[{}]", key, i), min, max));
  return out;
}

std::vector<std::string> ConfigReader::getStringArray(std::string_view key) const {
  const std::size_t n = arraySize(key);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(getString(fmt::format("{}[{}]", key, i)));
  return out;
}

}  // namespace vt
