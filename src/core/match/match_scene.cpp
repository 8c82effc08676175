#include "core/match/match_scene.hpp"

#include "core/audio/music.hpp"
#include "core/audio/sound.hpp"
#include "core/level/level_manager.hpp"
#include "core/level/level_setup.hpp"
#include "core/match/chara_manager.hpp"
#include "core/match/dot_manager.hpp"
#include "core/match/fx_lifetime.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/input_touch.hpp"
#include "core/match/match_juice.hpp"
#include "core/match/match_world.hpp"
#include "core/match/recover.hpp"
#include "core/saved_state.hpp"
#include "core/skins/skin_data.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/engine/config_reader.hpp"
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
  // The circle starts switched off, so a fresh body collides with nothing until other code enables
  // it.
  collider.enabled = false;
  auto& dm = o.addComponent<DotManager>();
  dm.DotSprite = &sprite;
  return dm;
}

ObjectTemplate ballTemplate(const BallConfig& c) {
  // The config is captured by value, because the setup runs when a ball is made, and the caller's
  // reference may be gone by then.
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
            // ShootDot shows the trail; until then the ball waits without it.
            trail.setActive(false);
            GameObject& super = o.scene().createObject("SuperFx", &o);
            addEmitter(super, c.superFx);
            super.setActive(false);

            DotManager& dm = addBody(o, c.body);
            // GameManager scales this model and takes the goal effect's place from it, so it must
            // be the child made above.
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
            // Unlike a ball, a character gets no Ball, trailFX or superFx here, so shared code
            // tests them before use, as playEffectAt does with Ball.
            addBody(o, c.body);
          }};
}

ObjectTemplate effectTemplate(const EffectConfig& c) {
  return {c.name, [c](GameObject& o) {
            o.setTag("PS");
            addEmitter(o, c.emitter);
            for (std::size_t i = 0; i < c.children.size(); ++i) {
              // Names count from 1, so an effect called Hit with two extra emitters gets Hit_1 and
              // Hit_2.
              addEmitter(o.scene().createObject(fmt::format("{}_{}", c.name, i + 1), &o), c.children[i]);
            }
            // One of the two components is added, not both; waitingTime counts only for the timer
            // kind.
            if (c.lifetime == EffectConfig::Lifetime::Timer) {
              o.addComponent<FXAutoDestroy>().waitingTime = c.waitingTime;
            } else {
              o.addComponent<ParticleAutoDestruction>();
            }
          }};
}

// An object the field made, for a row that needs the field before it.
GameObject& fieldObject(GameObject* object) {
  if (!object) throw std::logic_error("the match's launch table runs a row that needs the field before the field");
  return *object;
}

// Lists each model name once, in the order of first use: rows with A, B, A and then B, C, A give
// A, B, C. The set tells whether a name is new, and the vector keeps the order that the set would
// lose.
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
  // Names are checked and registered one at a time, so a throw leaves the ones before it
  // registered.
  for (const std::string& name : names) {
    if (!library.has(name)) {
      throw std::runtime_error(
          fmt::format("character model \"{}\" has no file {}", name, library.pathOf(name).string()));
    }
    // Only the name is captured; the library is local and gone once this function returns.
    scene.registerTemplate({name, [name](GameObject& o) {
                              o.addComponent<CharaManager>();
                              o.addComponent<Animator>();
                              o.addComponent<MeshRenderer>().modelName = name;
                            }});
  }
}

namespace match_rows {

const MatchManagerRow kLevelManager{"LevelManager", nullptr, [](MatchLaunch& l) {
                                      l.made.levels = &l.scene.createObject("LevelManager").addComponent<LevelManager>();
                                      ApplyLevelEdit(l.sceneFile, l.def.assetDir, l.def.levelData);
                                    }};

const MatchManagerRow kSound{"Sound", [](const MatchWorldDef& d) { return d.audioDevice != nullptr; },
                             [](MatchLaunch& l) {
                               l.scene.createObject("Sound").addComponent<Sound>(
                                   SoundDef{l.def.audioDevice->createSource(), l.def.clips});
                             }};

const MatchManagerRow kMusic{"Music", [](const MatchWorldDef& d) { return d.audioDevice != nullptr; },
                             [](MatchLaunch& l) {
                               l.scene.createObject("Music").addComponent<Music>(
                                   MusicDef{l.def.audioDevice->createSource(), l.def.clips});
                             }};

const MatchManagerRow kField{"Main Camera", nullptr, [](MatchLaunch& l) {
                               Scene& scene = l.scene;
                               const MatchConfig& c = l.config;
                               MatchSceneObjects& out = l.made;
                               const glm::ivec2 window = l.def.windowSize;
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
                               out.mouthSprite = &addSprite(mouth, {SpriteShape::Rect, c.mouthSize, c.mouthColor});
                               mouth.addComponent<BoxCollider2D>(c.mouthSize);
                               out.goal = &goal;

                               GameObject& pivot = scene.createObject(c.ringPivotName);
                               pivot.setPosition(c.ringPivotPosition);
                               out.ring = &scene.createObject(c.ringHolderName, &pivot);
                               out.ringPivot = &pivot;

                               out.keeperMark = &scene.createObject(c.keeperMarkName);
                               out.keeperMark->setPosition(c.keeperMarkPosition);
                               out.effectsHolder = &scene.createObject(c.effectsHolderName);
                               out.keeperHolder = &scene.createObject(c.keeperHolderName);
                               out.ballHolder = &scene.createObject(c.ballHolderName);

                               out.pool = &scene.createObject("ObjPool");
                               for (const char* name : {"BallPool", "DefenderPool", "KeeperPool", "PSPool"}) {
                                 scene.createObject(name, out.pool);
                               }

                               physics::World& world = scene.physics();
                               for (const auto& [a, b] : c.layersCollide) world.setLayersCollide(a, b, true);
                               for (const auto& [a, b] : c.layersIgnore) world.setLayersCollide(a, b, false);

                               scene.registerTemplate(ballTemplate(c.ball));
                               scene.registerTemplate(characterTemplate("Defender", "Defender", c.defender));
                               scene.registerTemplate(characterTemplate("GoalKeeper", "GoalKeeper", c.keeper));
                               scene.registerTemplate(effectTemplate(c.hitGoal));
                               scene.registerTemplate(effectTemplate(c.hitPlayer));
                             }};

// The pools' manager lives on the pools' object, which the field made.
const MatchManagerRow kRecover{"ObjPool", nullptr,
                               [](MatchLaunch& l) { l.made.recover = &fieldObject(l.made.pool).addComponent<Recover>(); }};

const MatchManagerRow kInputTouch{"InputTouch", nullptr, [](MatchLaunch& l) {
                                    l.made.touch = &l.scene.createObject("InputTouch").addComponent<InputTouch>();
                                  }};

const MatchManagerRow kSkinData{
    "SkinData", nullptr, [](MatchLaunch& l) {
      const std::filesystem::path table = l.def.assetDir / l.config.skinTable;
      SkinData& skins = l.scene.createObject("SkinData").addComponent<SkinData>(LoadSkinCatalogueText(table));
      l.made.skinData = &skins;
      skins.PrepareCatalogue();
      // A row the catalogue cannot take (a price that pays, a shared skinID) stops the launch.
      if (skins.Problem) throw std::runtime_error(*skins.Problem);
      // The match plays a skin's models, so a catalogue without one cannot start.
      if (skins.EditSkinsDatas.empty()) {
        throw std::runtime_error(
            fmt::format("{}: the skin catalogue holds no skin; it needs at least one row", table.string()));
      }
      SavedState::setSkinCount(static_cast<int>(skins.EditSkinsDatas.size()));
      RegisterCharacterModels(l.scene, l.def.assetDir / l.config.modelDir, catalogueModels(skins));
    }};

const MatchManagerRow kGameManager{
    "GameManager", nullptr, [](MatchLaunch& l) {
      Scene& scene = l.scene;
      const MatchConfig& c = l.config;
      const MatchWorldDef& def = l.def;
      MatchSceneObjects& f = l.made;
      GameObject& pool = fieldObject(f.pool);
      // The controller wakes once the scene has bound its fields, as a scene object would.
      GameObject& gameObject = scene.instantiate({"GameManager", [&](GameObject& o) {
                                                    auto& gm = o.addComponent<GameManager>();
                                                    gm.dotY = c.dotY;
                                                    gm.ballModelScale = c.ball.modelScale;
                                                    gm.waitingBallShare = c.ball.waitingShare;
                                                    gm.aaColors = c.aaColors;
                                                    gm.goalKeeperPosition = f.keeperMark;
                                                    gm.keeperTemplate = scene.findTemplate("GoalKeeper");
                                                    gm.defenderTemplate = scene.findTemplate("Defender");
                                                    gm.ballTemplate = scene.findTemplate("Ball");
                                                    gm.HitGoalPS = scene.findTemplate(c.hitGoal.name);
                                                    gm.HitPlayerPS = scene.findTemplate(c.hitPlayer.name);
                                                    gm.Pool = &pool;
                                                    gm.container = f.ring;
                                                    gm.PSsParent = f.effectsHolder;
                                                    gm.KeeperParent = f.keeperHolder;
                                                    gm.BallParent = f.ballHolder;
                                                    gm.destroyerCollider = f.mouthSprite;
                                                    gm.tmp_level = c.tmp_level;
                                                    gm.widestPlayAspect = c.widestPlayAspect;
                                                    gm.dataDir = def.dataDir;
                                                    gm.captureScreen = def.captureScreen;
                                                  }});
      f.game = gameObject.getComponent<GameManager>();
    }};

const MatchManagerRow kMatchJuice{"MatchJuice", nullptr, [](MatchLaunch& l) {
                                    l.made.juice = &l.scene.createObject("MatchJuice")
                                                        .addComponent<MatchJuice>(l.config.juice, l.def.reducedEffects);
                                  }};

}  // namespace match_rows

MatchManagerTable DefaultMatchManagers() {
  using namespace match_rows;
  // Last, the juice, so the objects before it keep their places and the match plays as without it.
  static const MatchManagerRow* const rows[] = {&kLevelManager, &kSound,    &kMusic,       &kField,      &kRecover,
                                                &kInputTouch,   &kSkinData, &kGameManager, &kMatchJuice};
  return rows;
}

MatchSceneObjects BuildMatchScene(Scene& scene, const MatchConfig& config, const ConfigReader& sceneFile,
                                  const MatchWorldDef& def) {
  MatchSceneObjects out;
  MatchLaunch launch{.scene = scene, .def = def, .sceneFile = sceneFile, .config = config, .made = out};
  // Creation order is start order.
  for (const MatchManagerRow* row : def.managers.empty() ? DefaultMatchManagers() : def.managers) {
    if (!row->wanted || row->wanted(def)) row->create(launch);
  }
  // The world hands these out; a table without them cannot play.
  if (!out.levels || !out.recover || !out.touch || !out.skinData || !out.game) {
    throw std::logic_error("the match's launch table lacks the level table, the pools, the touch gate, the skin "
                           "catalogue or the match controller");
  }
  return out;
}

}  // namespace vt
