#include "core/match/match_scene.hpp"

#include "core/match/chara_manager.hpp"
#include "core/match/dot_manager.hpp"
#include "core/match/fx_lifetime.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/input_touch.hpp"
#include "core/match/match_juice.hpp"
#include "core/match/recover.hpp"
#include "core/saved_state.hpp"
#include "core/skins/skin_data.hpp"
#include "platform/render/model_library.hpp"
#include "platform/scene/physics_components.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace vt {
namespace {

SpriteRenderer& addSprite(GameObject& o, const SpriteConfig& c) {
  auto& sprite = o.addComponent<SpriteRenderer>();
  sprite.shape = c.shape;
  sprite.size = c.size;
  sprite.color = c.color;
  return sprite;
}

ParticleEmitter& addEmitter(GameObject& o, const EmitterConfig& c) {
  auto& emitter = o.addComponent<ParticleEmitter>();
  emitter.duration = c.duration;
  emitter.maxLifetime = c.maxLifetime;
  emitter.looping = c.looping;
  emitter.burstCount = c.burstCount;
  emitter.startColor = c.color;
  // Looping effects run whenever their object is shown.
  if (c.looping) emitter.Play();
  return emitter;
}

// The body every ball, defender and keeper has: a sprite, a 2D body, a circle and the rules.
DotManager& addBody(GameObject& o, const BodyConfig& c) {
  SpriteRenderer& sprite = addSprite(o, c.sprite);
  o.addComponent<Rigidbody2D>();
  auto& collider = o.addComponent<CircleCollider2D>(c.radius, c.density);
  collider.enabled = false;
  auto& dm = o.addComponent<DotManager>();
  dm.DotSprite = &sprite;
  return dm;
}

ObjectTemplate ballTemplate(const BallConfig& c) {
  return {"Ball", [c](GameObject& o) {
            o.setTag("Ball");
            o.setLayer(12);
            // Children first: the rules reach them from the first reset on.
            GameObject& model = o.scene().createObject("BallModel", &o);
            model.setLocalScale(glm::vec3(c.modelScale));
            model.addComponent<MeshRenderer>().modelName = c.modelName;
            GameObject& trail = o.scene().createObject("Trail", &o);
            auto& ribbon = trail.addComponent<TrailRenderer>();
            ribbon.time = c.trailTime;
            ribbon.startWidth = c.trailWidth;
            addEmitter(trail, c.trailParticles);
            trail.setActive(false);
            GameObject& super = o.scene().createObject("SuperFx", &o);
            addEmitter(super, c.superFx);
            super.setActive(false);

            DotManager& dm = addBody(o, c.body);
            dm.Ball = &model;
            dm.trailFX = &trail;
            dm.superFx = &super;
            dm.ballForce = c.ballForce;
          }};
}

ObjectTemplate characterTemplate(const std::string& name, const std::string& tag, const CharacterConfig& c) {
  return {name, [tag, c](GameObject& o) {
            o.setTag(tag);
            // The shadow is the first child, so the model attached later is the second.
            GameObject& shadow = o.scene().createObject("Shadow", &o);
            addSprite(shadow, c.shadow);
            addBody(o, c.body);
          }};
}

ObjectTemplate effectTemplate(const EffectConfig& c) {
  return {c.name, [c](GameObject& o) {
            o.setTag("PS");
            addEmitter(o, c.emitter);
            for (std::size_t i = 0; i < c.children.size(); ++i) {
              addEmitter(o.scene().createObject(fmt::format("{}_{}", c.name, i + 1), &o), c.children[i]);
            }
            if (c.lifetime == EffectConfig::Lifetime::Timer) {
              o.addComponent<FXAutoDestroy>().waitingTime = c.waitingTime;
            } else {
              o.addComponent<ParticleAutoDestruction>();
            }
          }};
}

std::vector<std::string> catalogueModels(const SkinData& skins) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const EditSkinData& skin : skins.EditSkinsDatas) {
    for (const std::string* model : {&skin.model01, &skin.model02, &skin.model03}) {
      if (seen.insert(*model).second) names.push_back(*model);
    }
  }
  return names;
}

}  // namespace

void RegisterCharacterModels(Scene& scene, const std::filesystem::path& modelDir,
                             const std::vector<std::string>& names) {
  const render::ModelLibrary library(modelDir);
  for (const std::string& name : names) {
    if (!library.has(name)) {
      throw std::runtime_error(
          fmt::format("character model \"{}\" has no file {}", name, library.pathOf(name).string()));
    }
    scene.registerTemplate({name, [name](GameObject& o) {
                              o.addComponent<CharaManager>();
                              o.addComponent<Animator>();
                              o.addComponent<MeshRenderer>().modelName = name;
                            }});
  }
}

MatchSceneObjects BuildMatchScene(Scene& scene, const MatchConfig& c, const MatchSceneDef& def) {
  MatchSceneObjects out;
  const glm::ivec2 window = def.windowSize;
  scene.input().setScreenSize(window);

  GameObject& cameraObject = scene.createObject("Main Camera");
  cameraObject.setPosition(c.cameraPosition);
  out.camera = &cameraObject.addComponent<Camera>();
  out.camera->orthographicSize = c.cameraHalfHeight;
  out.camera->aspect = static_cast<float>(window.x) / static_cast<float>(window.y);

  GameObject& goal = scene.createObject(c.goalName);
  goal.setPosition(c.goalPosition);
  goal.setLocalScale(c.goalScale);
  GameObject& mouth = scene.createObject(c.mouthName, &goal);
  mouth.setLocalPosition(c.mouthLocalPosition);
  mouth.setLayer(c.mouthLayer);
  SpriteRenderer& mouthSprite = addSprite(mouth, {SpriteShape::Rect, c.mouthSize, c.mouthColor});
  mouth.addComponent<BoxCollider2D>(c.mouthSize);
  out.goal = &goal;

  GameObject& pivot = scene.createObject(c.ringPivotName);
  pivot.setPosition(c.ringPivotPosition);
  GameObject& ring = scene.createObject(c.ringHolderName, &pivot);
  out.ringPivot = &pivot;

  GameObject& keeperMark = scene.createObject(c.keeperMarkName);
  keeperMark.setPosition(c.keeperMarkPosition);
  GameObject& effectsHolder = scene.createObject(c.effectsHolderName);
  GameObject& keeperHolder = scene.createObject(c.keeperHolderName);
  GameObject& ballHolder = scene.createObject(c.ballHolderName);

  GameObject& pool = scene.createObject("ObjPool");
  for (const char* name : {"BallPool", "DefenderPool", "KeeperPool", "PSPool"}) scene.createObject(name, &pool);
  out.recover = &pool.addComponent<Recover>();

  physics::World& world = scene.physics();
  for (const auto& [a, b] : c.layersCollide) world.setLayersCollide(a, b, true);
  for (const auto& [a, b] : c.layersIgnore) world.setLayersCollide(a, b, false);

  scene.registerTemplate(ballTemplate(c.ball));
  scene.registerTemplate(characterTemplate("Defender", "Defender", c.defender));
  scene.registerTemplate(characterTemplate("GoalKeeper", "GoalKeeper", c.keeper));
  scene.registerTemplate(effectTemplate(c.hitGoal));
  scene.registerTemplate(effectTemplate(c.hitPlayer));

  out.touch = &scene.createObject("InputTouch").addComponent<InputTouch>();

  GameObject& skinObject = scene.createObject("SkinData");
  out.skinData = &skinObject.addComponent<SkinData>(LoadSkinCatalogueText(def.assetDir / c.skinTable));
  out.skinData->PrepareCatalogue();
  // A row the catalogue cannot take (a price that pays, a shared skinID) stops the launch.
  if (out.skinData->Problem) throw std::runtime_error(*out.skinData->Problem);
  // The match plays a skin's models, so a catalogue without one cannot start.
  if (out.skinData->EditSkinsDatas.empty()) {
    throw std::runtime_error(fmt::format("{}: the skin catalogue holds no skin; it needs at least one row",
                                         (def.assetDir / c.skinTable).string()));
  }
  SavedState::setSkinCount(static_cast<int>(out.skinData->EditSkinsDatas.size()));
  RegisterCharacterModels(scene, def.assetDir / c.modelDir, catalogueModels(*out.skinData));
  if (def.addSkins) def.addSkins(scene);

  // The controller wakes once the scene has bound its fields, as a scene object would.
  GameObject& gameObject = scene.instantiate({"GameManager", [&](GameObject& o) {
                                                auto& gm = o.addComponent<GameManager>();
                                                gm.dotY = c.dotY;
                                                gm.ballModelScale = c.ball.modelScale;
                                                gm.waitingBallShare = c.ball.waitingShare;
                                                gm.aaColors = c.aaColors;
                                                gm.goalKeeperPosition = &keeperMark;
                                                gm.keeperTemplate = scene.findTemplate("GoalKeeper");
                                                gm.defenderTemplate = scene.findTemplate("Defender");
                                                gm.ballTemplate = scene.findTemplate("Ball");
                                                gm.HitGoalPS = scene.findTemplate(c.hitGoal.name);
                                                gm.HitPlayerPS = scene.findTemplate(c.hitPlayer.name);
                                                gm.Pool = &pool;
                                                gm.container = &ring;
                                                gm.PSsParent = &effectsHolder;
                                                gm.KeeperParent = &keeperHolder;
                                                gm.BallParent = &ballHolder;
                                                gm.destroyerCollider = &mouthSprite;
                                                gm.tmp_level = c.tmp_level;
                                                gm.widestPlayAspect = c.widestPlayAspect;
                                                gm.dataDir = def.dataDir;
                                                gm.captureScreen = def.captureScreen;
                                              }});
  out.game = gameObject.getComponent<GameManager>();
  // Last, so the objects before it keep their places and the match plays as without it.
  out.juice = &scene.createObject("MatchJuice").addComponent<MatchJuice>(c.juice, def.reducedEffects);
  return out;
}

}  // namespace vt
