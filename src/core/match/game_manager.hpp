#pragma once
// The match controller: builds a level's field, turns the ring, shoots, scores, loses, charges
// the power bar and switches super balls. The file set:
//   game_manager.cpp         creation, CreateGame, pause and quit, properties, palette
//   game_manager_setup.cpp   defenders, keeper, models and the ball queue; pool getters
//   game_manager_ring.cpp    the turn sequence and the defenders' sway
//   game_manager_shot.cpp    taps, shots, goals, the loss and the hit effects
//   game_manager_power.cpp   the power bar and super balls
//   game_manager_report.cpp  level analytics and the screenshot
//   game_manager_sound.cpp   the sound cues and the music track
#include "core/level/level.hpp"
#include "core/match/component_ref.hpp"
#include "core/match/dots_color.hpp"
#include "core/singleton.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/widget.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vt {

class Camera;
class DotManager;
class GameObject;
class InputTouch;
class SpriteRenderer;
struct ObjectTemplate;

/// How a match is started. Every caller (the start button, the result screen, a launch at a
/// level, tests and benchmarks) goes through GameManager::StartMatch with one of these.
struct MatchStart {
  /// When shots are accepted.
  enum class Shots {
    /// Once the level is built (the start button).
    AtOnce,
    /// Allowed before the build, so they open a tenth of a second after it (next and replay).
    AfterSetUp,
    /// As the set-up decides by itself (a level built behind the main screen).
    AsBefore,
  };
  /// Level number to build.
  int level = 1;
  /// Handed on to CreateGame (which does not use it).
  bool lastWasSuccess = true;
  /// Stores the level as the one played and flushes first.
  bool storeLevel = false;
  /// When shots are accepted.
  Shots shots = Shots::AtOnce;
  /// Where the button that started the match and its neighbours were (see late_taps.hpp): a
  /// press there within kLateTapSeconds shoots nothing.
  std::vector<ui::Rect> lateTapAreas;
};

class GameManager : public Singleton<GameManager> {
 public:
  // ---- Fields, in the order the match declares them ----
  /// Level number reported to analytics and to the pass-level mission.
  int UmengDataNum = 0;
  /// Level number shown on the result screen and given to the level gift (set by the screens).
  int Level = 0;
  /// The level has been passed.
  bool success = false;
  /// The match accepts no shots and charges no power.
  bool isGameOver = false;
  /// World y of the ball queue and of the shooting point.
  float dotY = -7.f;
  /// The colour palette; at least one entry.
  std::vector<DotsColor> aaColors;
  /// The HUD's power bar (an image with a fill amount); may be empty.
  ui::Ref<ui::Image> powerBar;
  /// Where the keeper stands.
  GameObject* goalKeeperPosition = nullptr;
  /// Copied for a keeper when the pool has none of the model in use.
  const ObjectTemplate* keeperTemplate = nullptr;
  /// Copied for a defender when the pool has none of the model in use.
  const ObjectTemplate* defenderTemplate = nullptr;
  /// Copied for a ball when the pool is empty.
  const ObjectTemplate* ballTemplate = nullptr;
  /// The goal effect.
  const ObjectTemplate* HitGoalPS = nullptr;
  /// The defender-hit effect.
  const ObjectTemplate* HitPlayerPS = nullptr;
  /// The pool root ("ObjPool").
  GameObject* Pool = nullptr;
  /// The ring holder: defenders are its children and it is what turns; its parent is the pivot.
  GameObject* container = nullptr;
  /// Holder of live effects.
  GameObject* PSsParent = nullptr;
  /// Holder of the keeper.
  GameObject* KeeperParent = nullptr;
  /// Holder of the queued balls.
  GameObject* BallParent = nullptr;
  /// The goal mouth; its parent is the goal.
  SpriteRenderer* destroyerCollider = nullptr;
  /// Balls not yet shot, front first.
  std::vector<ComponentRef<DotManager>> BallsList;
  /// The ring radius in world units.
  float positionTouchBorder = 0.f;
  /// Camera position restored at every set-up.
  glm::vec3 cameraDefaultPosition{0.f};
  /// Balls counted as scored in this match.
  int countDespawner = 0;
  /// Spacing unit of the ball queue: 0 until first computed, then kept.
  float sizeDot = 0.f;
  /// Uniform scale of a ball's model in play.
  float ballModelScale = 1.f;
  /// A waiting ball's model is this share of its size in play, so a long queue fits the screen.
  float waitingBallShare = 1.f;
  /// Power-bar charge, 0..1.
  float superBallVal = 0.f;
  /// Super balls are on.
  bool isSuperBall = false;
  /// Shots are allowed.
  bool canShoot = false;
  /// The player has started a match (set by the screens, never cleared).
  bool isStart = false;
  /// Model in use for the next defender or keeper.
  std::string personThisLevel;
  /// Table entry of the current match.
  vt::Level LEVEL{1, {}};
  /// The ring's turn sequence.
  TweenHandle sequence;
  /// Test override of the table entry; normally 0.
  int tmp_level = 0;
  /// The widest width-to-height the field is laid out for (set in the scene).
  float widestPlayAspect = 9.f / 16.f;

  // ---- Bindings to the platform ----
  /// Captures the screen into a PNG; empty while nothing draws.
  std::function<bool(const std::filesystem::path&)> captureScreen;
  /// Folder of the screenshots.
  std::filesystem::path dataDir;

  // ---- Lifecycle ----
  /// Leaves the touch event even when the scene is torn down without destroy callbacks.
  ~GameManager() override;
  void awake() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

  // ---- Set-up ----
  /// The one way a match starts: stores the level when asked, sets `Level`, builds it with
  /// CreateGame and opens shots as `start` says.
  void StartMatch(const MatchStart& start);
  /// Builds the match for level number `level`; `lastWasSuccess` is not used.
  void CreateGame(int level, bool lastWasSuccess = false);
  /// Places the defenders on the ring and the keeper, then starts the sway.
  void CreateCharasOnGround();
  /// Attaches a model named `personThisLevel` to defender or keeper `t`.
  void CreateChara(GameObject& t);
  /// Picks `personThisLevel` among the models that the skin in use allows.
  void ChangePerson();
  /// Builds the ball queue.
  void CreateListDots();
  /// A defender wearing `personThisLevel`, from the pool or new.
  GameObject& GetDefenderFromPool();
  /// A keeper wearing `personThisLevel`, from the pool or new.
  GameObject& GetKeeperFromPool();
  /// A ball, from the pool or new.
  GameObject& GetBallsFromPool();
  /// Stops shots and gathers every ball, defender and keeper under the ring holder.
  void PreparePoolForAnimation();

  // ---- Ring ----
  /// Replaces the turn sequence by a new one and plays it.
  void SequenceLogic();
  /// Starts the sway of every defender when the level sways.
  void SmoothDecal();
  /// The sway of one defender, until it is gone or the controller stops its routines.
  Routine SmoothDecalRoutine(std::weak_ptr<GameObject> d);

  // ---- Shots and outcome ----
  /// Handler of the touch gate: `v` in screen pixels, y from the bottom.
  void OnTouch(glm::vec2 v);
  /// Shoots ball `dm` from the front of the queue.
  void ShootDot(DotManager& dm);
  /// Ball `t` counts as scored.
  void OnDespawnedDotOnTarget(DotManager& t);
  /// The level is lost.
  void GameOver();
  /// The goal effect at ball `t`.
  void PlayHitGoalPS(DotManager& t);
  /// The defender-hit effect at ball `t`.
  void PlayHitPlayerPS(DotManager& t);
  /// A goal effect ready to be placed and played.
  GameObject& GetHitGoalPSFromPool();
  /// A defender-hit effect ready to be placed and played.
  GameObject& GetHitPlayerPSFromPool();

  // ---- Super balls ----
  /// Charges the bar, or opens super balls when it is full.
  void AddPower();
  /// Super balls on: music and effects.
  void SuperBallOpen();
  /// Shows or hides the super effect of every active ball.
  void ChangeFX(bool bo);
  /// Super balls end 0.1 s from now (unless the routines are stopped first).
  void StartCloseSuperBall();
  /// The close routine.
  Routine SuperBallClose();

  // ---- Reports ----
  /// Reports the start of level `UmengDataNum` (levels up to 1200 only).
  void UmengData_start();
  /// Reports the pass of level `UmengDataNum`.
  void UmengData_pass();
  /// Reports the failure of level `UmengDataNum`.
  void UmengData_fail();
  /// Sets `UmengDataNum`.
  void UmengData(int num);
  /// Saves "screen N.png" in the data folder and counts it.
  void ScreenShoot();

  /// The effect cues the match plays.
  enum class Cue { Hit, SuperHit, SuperHitPerson, Pass, Fail };
  /// Plays `cue` on the effects player, when there is one.
  void PlaySound(Cue cue);
  /// Chooses the super (or normal) music track and restarts it, when there is a music player.
  void SetSuperTrack(bool on);

  // ---- Properties ----
  /// (0, 0, 1) on odd table entries, (0, 0, -1) on even ones.
  glm::vec3 rotateVector() const;
  /// Seconds of one turn.
  float rotateCircleDelay() const { return LEVEL.rotateDelay; }
  /// Defenders on the ring.
  int playerNumber() const { return LEVEL.playerNumber; }
  /// The ring pivot: the parent of `container`.
  GameObject* containerParent() const;
  /// The goal: the parent of the goal mouth.
  GameObject* SpriteCircle() const;

  /// The palette draw of the match: uniform over every entry but the last (entry 0 alone).
  int PaletteIndex();
  /// The bright colour of a fresh palette draw.
  glm::vec4 PaletteColor();

 private:
  void setPowerBarFill();
  /// Shows ball `dm`'s model at `share` of its size in play.
  void setBallShare(DotManager& dm, float share) const;
  void startRunningAnimation(GameObject& t);
  InputTouch* touchGate() const;
  Camera* mainCamera() const;
};

}  // namespace vt
