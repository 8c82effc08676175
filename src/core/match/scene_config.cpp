#include "core/match/scene_config.hpp"

#include "platform/engine/config_reader.hpp"

#include <fmt/format.h>

namespace vt {
namespace {

constexpr int kMaxLayer = 31;

// The rules find these objects by name, so the file may not rename them.
void requireName(const ConfigReader& section, const char* key, const char* name) {
  if (section.getString(key) != name) section.fail(key, fmt::format("\"{}\" (the match finds it by that name)", name));
}

SpriteConfig readSprite(const ConfigReader& c) {
  SpriteConfig s;
  const std::string shape = c.getString("shape");
  if (shape == "circle") {
    s.shape = SpriteShape::Circle;
  } else if (shape == "rect") {
    s.shape = SpriteShape::Rect;
  } else {
    c.fail("shape", "\"circle\" or \"rect\"");
  }
  s.size = c.getVec2("size");
  // Written as a negated test so that NaN, which fails every comparison, is refused along with
  // zero and negative sizes.
  if (!(s.size.x > 0 && s.size.y > 0)) c.fail("size", "two sizes above 0");
  s.color = c.getColor("color");
  return s;
}

EmitterConfig readEmitter(const ConfigReader& c) {
  EmitterConfig e;
  e.duration = c.getPositive("duration");
  e.maxLifetime = c.getPositive("maxLifetime");
  e.looping = c.getBool("looping");
  // Zero is accepted and describes an emitter without a burst.
  e.burstCount = c.getInt("burstCount", 0, 10000);
  e.color = c.getColor("color");
  return e;
}

BodyConfig readBody(const ConfigReader& c) {
  BodyConfig b;
  b.radius = c.getPositive("radius");
  b.density = c.getPositive("density");
  b.sprite = readSprite(c.section("sprite"));
  return b;
}

// The body's keys stand directly in the character's section, next to "shadow", so the same reader
// is passed on instead of a subsection.
CharacterConfig readCharacter(const ConfigReader& c) {
  CharacterConfig ch;
  ch.body = readBody(c);
  ch.shadow = readSprite(c.section("shadow"));
  return ch;
}

EffectConfig readEffect(const ConfigReader& effects, const char* name) {
  const ConfigReader c = effects.section(name);
  EffectConfig e;
  e.name = name;
  const std::string lifetime = c.getString("lifetime");
  if (lifetime == "particles") {
    e.lifetime = EffectConfig::Lifetime::Particles;
  } else if (lifetime == "timer") {
    e.lifetime = EffectConfig::Lifetime::Timer;
  } else {
    c.fail("lifetime", "\"particles\" or \"timer\"");
  }
  e.waitingTime = c.getFloat("waitingTime");
  // The key is read for both kinds, but only a timer effect depends on it: a particles effect may
  // hold 0 here, a timer effect may not.
  if (e.lifetime == EffectConfig::Lifetime::Timer && !(e.waitingTime > 0)) c.fail("waitingTime", "a number above 0");
  e.emitter = readEmitter(c.section("emitter"));
  // Children go one level deep, since readEmitter looks for no children of its own. File order is
  // kept.
  for (std::size_t i = 0; i < c.arraySize("children"); ++i) e.children.push_back(readEmitter(c.element("children", i)));
  return e;
}

std::vector<std::pair<int, int>> readLayerPairs(const ConfigReader& c, const char* key) {
  std::vector<std::pair<int, int>> pairs;
  for (std::size_t i = 0; i < c.arraySize(key); ++i) {
    // The indexed key lets a message point at the exact entry: the second pair under "collide" is
    // reported as "collide[1]".
    const std::string item = fmt::format("{}[{}]", key, i);
    // The length is checked before the values are read, which keeps pair[0] and pair[1] below
    // within bounds.
    if (c.arraySize(item) != 2) c.fail(item, "a pair of layers [a, b]");
    const std::vector<int> pair = c.getIntArray(item, 0, kMaxLayer);
    pairs.emplace_back(pair[0], pair[1]);
  }
  return pairs;
}

}  // namespace

MatchConfig LoadMatchConfig(const std::filesystem::path& file) { return ReadMatchConfig(ConfigReader::load(file)); }

MatchConfig ReadMatchConfig(const ConfigReader& root) {
  MatchConfig m;
  m.file = root.fileName();

  const ConfigReader match = root.section("match");
  m.tmp_level = match.getInt("tmp_level", 0, 1200);
  m.dotY = match.getFloat("dotY");
  const std::size_t colors = match.arraySize("aaColors");
  if (colors == 0) match.fail("aaColors", "at least one palette entry");
  for (std::size_t i = 0; i < colors; ++i) {
    const ConfigReader entry = match.element("aaColors", i);
    m.aaColors.push_back({entry.getColor("colorBright"), entry.getColor("colorDark")});
  }

  const ConfigReader juice = root.section("juice");
  m.juice.shakeAmplitude = juice.getPositive("shake_amplitude");
  m.juice.shakeCap = juice.getPositive("shake_cap");
  if (m.juice.shakeCap < m.juice.shakeAmplitude) juice.fail("shake_cap", "at least shake_amplitude");
  m.juice.shakeSeconds = juice.getPositive("shake_seconds");
  m.juice.shakeFrequency = juice.getPositive("shake_frequency");
  m.juice.flashAlpha = juice.getPositive("flash_alpha");
  if (m.juice.flashAlpha > 1.f) juice.fail("flash_alpha", "an opacity of at most 1");
  m.juice.flashSeconds = juice.getPositive("flash_seconds");

  const ConfigReader camera = root.section("camera");
  m.cameraHalfHeight = camera.getPositive("orthographicSize");
  m.cameraPosition = camera.getVec3("position");
  m.widestPlayAspect = camera.getFloat("widest_play_aspect", 0.3f, 1.f);

  const ConfigReader goal = root.section("goal");
  m.goalName = goal.getName("name");
  m.goalPosition = goal.getVec3("position");
  m.goalScale = goal.getVec3("scale");
  const ConfigReader mouth = goal.section("mouth");
  m.mouthName = mouth.getName("name");
  if (m.mouthName.find("DestroyerCollider") == std::string::npos) {
    mouth.fail("name", "a name containing \"DestroyerCollider\" (balls score on it by that name)");
  }
  m.mouthSize = mouth.getVec2("size");
  if (!(m.mouthSize.x > 0 && m.mouthSize.y > 0)) mouth.fail("size", "two sizes above 0");
  m.mouthLocalPosition = mouth.getVec3("localPosition");
  m.mouthLayer = mouth.getInt("layer", 0, kMaxLayer);
  m.mouthColor = mouth.getColor("color");

  const ConfigReader ring = root.section("ring");
  m.ringPivotName = ring.getName("pivot");
  m.ringHolderName = ring.getName("holder");
  m.ringPivotPosition = ring.getVec3("pivotPosition");

  const ConfigReader mark = root.section("keeper_mark");
  m.keeperMarkName = mark.getName("name");
  m.keeperMarkPosition = mark.getVec3("position");

  const ConfigReader holders = root.section("holders");
  m.effectsHolderName = holders.getName("effects");
  m.keeperHolderName = holders.getName("keeper");
  m.ballHolderName = holders.getName("balls");

  const ConfigReader pool = root.section("pool");
  requireName(pool, "root", "ObjPool");
  requireName(pool, "balls", "BallPool");
  requireName(pool, "defenders", "DefenderPool");
  requireName(pool, "keepers", "KeeperPool");
  requireName(pool, "effects", "PSPool");

  const ConfigReader physics = root.section("physics");
  m.ballLayer = physics.getInt("ball_layer", 12, 12);
  m.layersCollide = readLayerPairs(physics, "collide");
  m.layersIgnore = readLayerPairs(physics, "ignore");

  const ConfigReader templates = root.section("templates");
  const ConfigReader ball = templates.section("ball");
  m.ball.body = readBody(ball);
  m.ball.ballForce = ball.getPositive("ballForce");
  m.ball.modelName = ball.getName("model.name");
  m.ball.modelScale = ball.getPositive("model.scale");
  m.ball.waitingShare = ball.getFloat("model.waiting_share");
  if (!(m.ball.waitingShare > 0.f && m.ball.waitingShare <= 1.f)) {
    ball.fail("model.waiting_share", "a share above 0 and at most 1");
  }
  m.ball.trailTime = ball.getPositive("trail.time");
  m.ball.trailWidth = ball.getPositive("trail.width");
  m.ball.trailParticles = readEmitter(ball.section("trail_particles"));
  m.ball.superFx = readEmitter(ball.section("super_fx"));
  m.defender = readCharacter(templates.section("defender"));
  m.keeper = readCharacter(templates.section("keeper"));

  const ConfigReader effects = root.section("effects");
  m.hitGoal = readEffect(effects, "HitGoalPS");
  m.hitPlayer = readEffect(effects, "HitPlayerPS");

  const ConfigReader models = root.section("models");
  m.modelDir = models.getName("dir");
  m.skinTable = models.getName("skin_table");
  return m;
}

}  // namespace vt
