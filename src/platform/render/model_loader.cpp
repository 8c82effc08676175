#include "platform/render/model_loader.hpp"

#include "platform/base/bounded_file.hpp"
#include "platform/render/color.hpp"
#include "platform/render/transform.hpp"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <toml++/toml.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace vt::render {
namespace {

// No length, angle or rate of a model comes near this; anything past it is a slip of the pen.
constexpr double kLargestNumber = 1000;

// Reads one table of the file, naming every failure by file and full key.
class TableReader {
 public:
  // Path and table are held by reference, so both must outlive the reader; loadModel keeps them
  // alive for the whole load. An empty prefix marks the top level.
  TableReader(const std::filesystem::path& file, const toml::table& table, std::string prefix)
      : file_(file), table_(table), prefix_(std::move(prefix)) {}

  // Being noreturn, this lets callers use a value straight after their check and lets buildShape
  // end without a return.
  [[noreturn]] void fail(std::string_view key, std::string_view problem) const {
    throw ModelError(fmt::format("{}: key '{}' {}", file_.string(), keyPath(key), problem));
  }

  // With prefix "part[2]" the key "size" becomes "part[2].size"; at the top level the key stands
  // alone.
  std::string keyPath(std::string_view key) const { return prefix_.empty() ? std::string(key) : prefix_ + "." + std::string(key); }

  // Rejects keys the format does not know, which are almost always typos.
  void allowOnly(std::initializer_list<std::string_view> known) const {
    // Looks at this table's own keys only. A nested table needs its own call, as readJoint makes
    // for "run".
    for (const auto& [key, node] : table_) {
      bool found = false;
      for (std::string_view k : known) found = found || key.str() == k;
      if (!found) fail(key.str(), "is not a known key here");
    }
  }

  const toml::node* find(std::string_view key) const { return table_.get(key); }

  // Reports an absent key apart from a key of the wrong type, which the callers detect themselves
  // on the returned node.
  const toml::node& need(std::string_view key, std::string_view expected) const {
    const toml::node* node = find(key);
    if (!node) throw ModelError(fmt::format("{}: missing key '{}' (expected {})", file_.string(), keyPath(key), expected));
    return *node;
  }

  std::string text(std::string_view key) const {
    const auto value = need(key, "a string").value<std::string>();
    if (!value) fail(key, "must be a string");
    return *value;
  }

  // Only absence gives nothing; a key that is present but not a string still fails in text().
  std::optional<std::string> optionalText(std::string_view key) const {
    if (!find(key)) return std::nullopt;
    return text(key);
  }

  float number(std::string_view key, float fallback) const {
    const toml::node* node = find(key);
    if (!node) return fallback;
    const auto value = node->value<double>();
    // Whole numbers count as numbers here, so 1 and 1.0 read alike. The fallback is returned as
    // given, without the range check.
    if (!value || (!node->is_integer() && !node->is_floating_point())) fail(key, "must be a number");
    return checked(*value, key, "must be a number");
  }

  int integer(std::string_view key, int fallback, int minimum, int maximum) const {
    const toml::node* node = find(key);
    if (!node) return fallback;
    const auto value = node->value<std::int64_t>();
    // Both limits are inclusive and 8.0 is refused, as it is not a TOML integer. Comparing while
    // the value still has 64 bits keeps the later cast to int from cutting off a large number.
    if (!value || !node->is_integer() || *value < minimum || *value > maximum) {
      fail(key, fmt::format("must be a whole number from {} to {}", minimum, maximum));
    }
    return static_cast<int>(*value);
  }

  bool flag(std::string_view key, bool fallback) const {
    const toml::node* node = find(key);
    if (!node) return fallback;
    const auto value = node->value<bool>();
    if (!value) fail(key, "must be true or false");
    return *value;
  }

  glm::vec3 vec3(std::string_view key) const { return readVec3(need(key, "an array of 3 numbers"), key); }

  glm::vec3 vec3(std::string_view key, glm::vec3 fallback) const {
    const toml::node* node = find(key);
    return node ? readVec3(*node, key) : fallback;
  }

  glm::vec2 vec2OrScalar(std::string_view key, glm::vec2 fallback) const {
    const toml::node* node = find(key);
    if (!node) return fallback;
    // A single number fills both components: 0.5 reads as (0.5, 0.5), which tapers a box alike in
    // x and z.
    if (const auto scalar = node->value<double>(); scalar && !node->is_array()) {
      return glm::vec2(checked(*scalar, key, "must be a number or an array of 2 numbers"));
    }
    const toml::array* array = node->as_array();
    if (!array || array->size() != 2) fail(key, "must be a number or an array of 2 numbers");
    glm::vec2 out;
    for (std::size_t i = 0; i < 2; ++i) {
      const auto v = (*array)[i].value<double>();
      if (!v) fail(key, "must be a number or an array of 2 numbers");
      out[static_cast<glm::length_t>(i)] = checked(*v, key, "must be a number or an array of 2 numbers");
    }
    return out;
  }

  /// A reader for the nested table under `key`, or nothing when the key is absent.
  std::optional<TableReader> child(std::string_view key) const {
    // The new reader extends the key path, so a bad "swing" in the second joint is reported as
    // "joint[1].run.swing".
    const toml::table* table = subtable(key);
    if (!table) return std::nullopt;
    return TableReader(file_, *table, keyPath(key));
  }

  const toml::table& table() const { return table_; }

  const toml::table* subtable(std::string_view key) const {
    const toml::node* node = find(key);
    if (!node) return nullptr;
    const toml::table* table = node->as_table();
    if (!table) fail(key, "must be a table");
    return table;
  }

 private:
  // `value` as a float, refused when not finite or past kLargestNumber either way.
  float checked(double value, std::string_view key, std::string_view expected) const {
    // Tested as a double, before narrowing to float. Exactly 1000 passes and 1000.5 does not. The
    // limits are appended to `expected`, so that text must read on naturally, as in "must be a
    // number from -1000 to 1000".
    if (!std::isfinite(value) || std::abs(value) > kLargestNumber) {
      fail(key, fmt::format("{} from -{} to {} (found {})", expected, kLargestNumber, kLargestNumber, value));
    }
    return static_cast<float>(value);
  }

  glm::vec3 readVec3(const toml::node& node, std::string_view key) const {
    const toml::array* array = node.as_array();
    if (!array || array->size() != 3) fail(key, "must be an array of 3 numbers");
    glm::vec3 out;
    for (std::size_t i = 0; i < 3; ++i) {
      // Elements may be integers or floats. A bad one is reported under the array's key, without
      // its index.
      const auto v = (*array)[i].value<double>();
      if (!v) fail(key, "must be an array of 3 numbers");
      out[static_cast<glm::length_t>(i)] = checked(*v, key, "must be an array of 3 numbers");
    }
    return out;
  }

  const std::filesystem::path& file_;
  const toml::table& table_;
  std::string prefix_;
};

// Each listed table of an array of tables, with its key path ("part[2]").
template <typename Fn>
void forEachTable(const std::filesystem::path& file, const toml::table& root, std::string_view key, bool required, Fn&& fn) {
  const toml::node* node = root.get(key);
  if (!node) {
    if (required) throw ModelError(fmt::format("{}: missing key '{}' (expected an array of tables [[{}]])", file.string(), key, key));
    return;
  }
  const toml::array* array = node->as_array();
  // An empty array passes only when the key is optional; then `fn` is not called at all.
  if (!array || (required && array->empty())) {
    throw ModelError(fmt::format("{}: key '{}' must be a non-empty array of tables [[{}]]", file.string(), key, key));
  }
  // Goes in file order and calls `fn` before looking at the next entry, so a callback can rely on
  // what earlier entries left in the model. Indices in messages start at 0.
  for (std::size_t i = 0; i < array->size(); ++i) {
    const toml::table* table = (*array)[i].as_table();
    const std::string path = fmt::format("{}[{}]", key, i);
    if (!table) throw ModelError(fmt::format("{}: key '{}' must be a table", file.string(), path));
    fn(TableReader(file, *table, path));
  }
}

void readPalette(const std::filesystem::path& file, const toml::table& root, ModelAsset& model) {
  TableReader top(file, root, "");
  // The table itself is required but may be empty, since parts can give literal colours instead.
  const toml::table* palette = top.subtable("palette");
  if (!palette) throw ModelError(fmt::format("{}: missing key 'palette' (expected a table of named colours)", file.string()));
  TableReader reader(file, *palette, "palette");
  for (const auto& [key, node] : *palette) {
    const auto color = parseHexColor(reader.text(key.str()));
    if (!color) reader.fail(key.str(), "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
    model.palette.emplace(std::string(key.str()), *color);
  }
}

Joint readJoint(const TableReader& reader, const ModelAsset& model) {
  reader.allowOnly({"name", "parent", "at", "rest", "run"});
  Joint joint;
  joint.name = reader.text("name");
  // The joint being read is not in the model yet, so a match here is an earlier joint. Unique
  // names keep lookups by name unambiguous.
  if (model.jointIndex(joint.name) >= 0) reader.fail("name", fmt::format("repeats the joint name '{}'", joint.name));
  if (const auto parent = reader.optionalText("parent")) {
    // Searching only the joints read so far rules out self-parenting and cycles, and ensures a
    // parent's index is below its child's. computeBounds relies on that. Without a "parent" key
    // the index stays -1, meaning a root.
    joint.parent = model.jointIndex(*parent);
    if (joint.parent < 0) reader.fail("parent", fmt::format("names '{}', expected a joint listed earlier", *parent));
  }
  joint.position = reader.vec3("at");
  joint.rest = reader.vec3("rest", glm::vec3(0.f));
  if (const auto run = reader.child("run")) {
    run->allowOnly({"swing", "phase", "offset", "one_sided", "bob"});
    joint.run.swing = run->number("swing", 0.f);
    joint.run.phase = run->number("phase", 0.f);
    joint.run.offset = run->number("offset", 0.f);
    joint.run.oneSided = run->flag("one_sided", false);
    joint.run.bob = run->number("bob", 0.f);
  }
  return joint;
}

Mesh buildShape(const TableReader& reader) {
  const std::string shape = reader.text("shape");
  const glm::vec3 size = reader.vec3("size");
  // Zero would flatten the shape and a negative size would mirror it, turning its faces inside
  // out.
  if (size.x <= 0.f || size.y <= 0.f || size.z <= 0.f) reader.fail("size", "must hold 3 numbers above 0");
  ShapeOptions options;
  options.taper = reader.vec2OrScalar("taper", glm::vec2(1.f));
  // Past these a shape costs more triangles than a whole model should.
  options.divisions = reader.integer("divisions", options.divisions, 1, 16);
  // Three sides are the fewest that enclose an area around y.
  options.segments = reader.integer("segments", options.segments, 3, 64);
  // Two bands are the fewest that give a sphere any width, as a single band would run from one
  // pole straight to the other.
  options.rings = reader.integer("rings", options.rings, 2, 64);
  options.open = reader.flag("open", false);
  options.cut = reader.number("cut", -1.f);
  // At -1 the whole sphere stays; at 1 nothing would lie above the cut, so that end is excluded.
  if (options.cut < -1.f || options.cut >= 1.f) reader.fail("cut", "must be a number from -1 up to (not including) 1");
  if (shape == "box") return makeBox(size, options);
  if (shape == "sphere") return makeSphere(size, options);
  if (shape == "cylinder") {
    // A unit-diameter cylinder stretched to the size keeps elliptic sections possible.
    const Mesh unit = makeCylinder(0.5f, 0.5f * options.taper.x, size.y, options);
    Mesh mesh;
    // The height is already in the unit mesh, so y keeps a scale of 1. For size (2, 3, 1) the
    // bottom radius of 0.5 becomes 1 along x and 0.5 along z, with a height of 3.
    mesh.append(unit, glm::scale(glm::mat4(1.f), {size.x, 1.f, size.z}));
    return mesh;
  }
  reader.fail("shape", fmt::format("is \"{}\", expected \"box\", \"sphere\" or \"cylinder\"", shape));
}

ModelPart readPart(const TableReader& reader, const ModelAsset& model) {
  reader.allowOnly({"joint", "shape", "size", "at", "color", "taper", "rotate", "shine", "segments", "rings", "divisions", "open", "cut", "smooth"});
  ModelPart part;
  const std::string jointName = reader.text("joint");
  part.joint = model.jointIndex(jointName);
  // Checked before anything uses the index, because drawing and computeBounds index arrays with it
  // directly.
  if (part.joint < 0) reader.fail("joint", fmt::format("names '{}', expected one of the model's joints", jointName));

  part.colorName = reader.text("color");
  // Palette names win over literals, so a text that would also parse as a colour takes the
  // palette's value if it is a key there.
  if (const auto named = model.palette.find(part.colorName); named != model.palette.end()) {
    part.surface.color = named->second;
  } else if (const auto literal = parseHexColor(part.colorName)) {
    part.surface.color = *literal;
  } else {
    reader.fail("color", fmt::format("is \"{}\", expected a palette name or \"#rrggbb\"", part.colorName));
  }
  part.surface.specular = reader.number("shine", 0.f);

  const Mesh shape = buildShape(reader);
  // The rotation applies first, about the shape's own origin, and the move second. Swapping the
  // factors would swing the part around the joint instead of turning it in place.
  const glm::mat4 place = glm::translate(glm::mat4(1.f), reader.vec3("at", glm::vec3(0.f))) *
                          eulerDegrees(reader.vec3("rotate", glm::vec3(0.f)));
  // The placement is baked into the corners, so later only the joint's matrix is needed to put the
  // part in the model.
  part.mesh.append(shape, place);
  // The generated shape chooses the default shading; the file's "smooth" key overrides it either
  // way.
  part.mesh.smooth = reader.flag("smooth", shape.smooth);
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (const MeshTriangle& tri : part.mesh.triangles) {
    for (const glm::vec3& p : tri.p) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  // The middle of the bounding box, not the mean of the corners: x from -1 to 3 gives 1 however
  // the triangles are spread. Finer divisions on one side therefore don't shift the part's depth.
  part.center = (lo + hi) * 0.5f;
  return part;
}

void computeBounds(ModelAsset& model) {
  std::vector<glm::mat4> rest(model.joints.size());
  for (std::size_t i = 0; i < model.joints.size(); ++i) {
    const Joint& joint = model.joints[i];
    const glm::mat4 local = glm::translate(glm::mat4(1.f), joint.position) * eulerDegrees(joint.rest);
    // One pass is enough because a parent's matrix is ready before its children need it. Without
    // rotations, a root at y = 1 and a child at y = 0.5 put the child's pivot at 1.5.
    rest[i] = joint.parent < 0 ? local : rest[static_cast<std::size_t>(joint.parent)] * local;
  }
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (const ModelPart& part : model.parts) {
    for (const MeshTriangle& tri : part.mesh.triangles) {
      for (const glm::vec3& p : tri.p) {
        // Measures the posed corners themselves, since turning each part's box instead would give
        // looser bounds. Running motion is left out, so the bounds and center() stay the same
        // through an animation.
        const glm::vec3 q(rest[static_cast<std::size_t>(part.joint)] * glm::vec4(p, 1.f));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
      }
    }
  }
  model.boundsMin = lo;
  model.boundsMax = hi;
}

}  // namespace

// Returns the first match by linear search. As -1 also means "no parent" in Joint, callers must
// tell a failed lookup from a root before storing it.
int ModelAsset::jointIndex(std::string_view name) const {
  for (std::size_t i = 0; i < joints.size(); ++i) {
    if (joints[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

ModelAsset loadModel(const std::filesystem::path& path) {
  if (!std::filesystem::is_regular_file(path)) throw ModelError(fmt::format("{}: no such model file", path.string()));
  const BoundedFile file = readBoundedFile(path);
  if (!file.read()) throw ModelError(fmt::format("{}: {}", path.string(), file.reason()));
  toml::table root;
  try {
    root = toml::parse(file.content, path.string());
  } catch (const toml::parse_error& error) {
    const auto& where = error.source().begin;
    throw ModelError(fmt::format("{}:{}:{}: {}", path.string(), where.line, where.column, error.description()));
  }

  ModelAsset model;
  model.source = path;
  TableReader top(path, root, "");
  top.allowOnly({"name", "stride_rate", "palette", "joint", "part"});
  model.name = top.text("name");
  if (model.name != path.stem().string()) {
    top.fail("name", fmt::format("is \"{}\", expected the file's own name \"{}\"", model.name, path.stem().string()));
  }
  model.strideRate = top.number("stride_rate", model.strideRate);
  readPalette(path, root, model);
  forEachTable(path, root, "joint", true, [&](const TableReader& reader) { model.joints.push_back(readJoint(reader, model)); });
  forEachTable(path, root, "part", true, [&](const TableReader& reader) { model.parts.push_back(readPart(reader, model)); });
  computeBounds(model);
  return model;
}

}  // namespace vt::render
