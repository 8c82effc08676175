#include "core/match/game_manager.hpp"

#include "core/level/level_manager.hpp"
#include "core/match/dot_manager.hpp"
#include "core/match/input_touch.hpp"
#include "core/match/late_taps.hpp"
#include "core/match/match_hooks.hpp"
#include "core/match/recover.hpp"
#include "core/saved_keys.hpp"
#include "core/saved_state.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"

#include <algorithm>
#include <stdexcept>

namespace vt {
namespace {

// Shots open this long after a set-up, in real time.
constexpr float kEnableShotsDelay = 0.1f;

}  // namespace

void GameManager::awake() {
  // The physics world is made without gravity; only the frame target is left to set.
  scene().clock().setTargetFrameRate(60);
  if (SavedState::attached()) {
    Store& store = SavedState::store();
    // Defaults are written only for missing keys, so a stored level is not overwritten here.
    if (!store.has(keys::LEVEL.name)) store.setInt(keys::LEVEL.name, keys::LEVEL.defaultInt);
    if (!store.has(keys::LEVEL_PLAYED.name)) store.setInt(keys::LEVEL_PLAYED.name, keys::LEVEL_PLAYED.defaultInt);
  }
  InputTouch::OnTouchScreen.unsubscribe(this);
  InputTouch::OnTouchScreen.subscribe(this, [this](glm::vec2 v) { OnTouch(v); });
  if (Camera* camera = mainCamera()) cameraDefaultPosition = camera->gameObject().position();
  setPowerBarFill();
}

GameManager::~GameManager() { InputTouch::OnTouchScreen.unsubscribe(this); }

void GameManager::onDestroy() {
  InputTouch::OnTouchScreen.unsubscribe(this);
  sequence.kill();
}

void GameManager::onApplicationPause(bool paused) {
  // Time scale 0 also holds the defenders still: SmoothDecalRoutine moves nothing in a frame whose
  // deltaTime is 0.
  if (paused) {
    scene().clock().setTargetFrameRate(60);
    // Nothing is cached beyond the pools, which the match still needs.
    scene().clock().setTimeScale(0);
  } else {
    scene().clock().setTimeScale(1);
  }
}

void GameManager::onApplicationQuit() {
  if (SavedState::attached()) SavedState::store().flush();
}

Camera* GameManager::mainCamera() const { return scene().findObjectOfType<Camera>(); }

InputTouch* GameManager::touchGate() const { return scene().findObjectOfType<InputTouch>(); }

GameObject* GameManager::containerParent() const { return container ? container->parent() : nullptr; }

GameObject* GameManager::SpriteCircle() const {
  return destroyerCollider ? destroyerCollider->gameObject().parent() : nullptr;
}

glm::vec3 GameManager::rotateVector() const {
  return LEVEL.levelNumber % 2 != 0 ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 0.f, -1.f);
}

int GameManager::PaletteIndex() {
  const int count = static_cast<int>(aaColors.size());
  // The upper bound is excluded: five entries give 0 to 3. The floor of 1 keeps the range valid
  // for a single entry and yields 0 for an empty palette too, which is why PaletteColor tests for
  // that before indexing.
  return scene().random().range(0, std::max(count - 1, 1));
}

glm::vec4 GameManager::PaletteColor() {
  if (aaColors.empty()) return glm::vec4(1.f);
  return aaColors[static_cast<std::size_t>(PaletteIndex())].colorBright;
}

void GameManager::setPowerBarFill() {
  if (ui::Image* bar = powerBar.get()) bar->setFillAmount(superBallVal);
}

void GameManager::StartMatch(const MatchStart& start) {
  if (start.storeLevel && SavedState::attached()) {
    Store& store = SavedState::store();
    store.setInt(keys::LEVEL_PLAYED.name, start.level);
    store.flush();
  }
  const auto allowShots = [this] {
    canShoot = true;
    isStart = true;
  };
  if (start.shots == MatchStart::Shots::AfterSetUp) allowShots();
  // A player's second tap on the button that started the match, or one aimed at it a moment late,
  // lands on the field.
  if (InputTouch* gate = touchGate(); gate && !start.lateTapAreas.empty()) gate->IgnorePressesOn(start.lateTapAreas, kLateTapSeconds);
  Level = start.level;
  CreateGame(start.level, start.lastWasSuccess);
  if (start.shots == MatchStart::Shots::AtOnce) allowShots();
}

void GameManager::CreateGame(int level, bool /*lastWasSuccess*/) {
  callHook(matchHooks().hud.levelBuilt, level);
  UmengDataNum = level;

  if (Recover* recover = Recover::Instance) {
    for (const char* tag : {"Ball", "Defender", "GoalKeeper"}) {
      for (GameObject* o : scene().findWithTag(tag)) recover->SetInPool(*o);
    }
  }

  canShoot = false;
  success = false;
  isGameOver = true;
  float s = 10.f;
  float aspect = 9.f / 16.f;
  if (Camera* camera = mainCamera()) {
    s = camera->orthographicSize;
    // A wide window gets the portrait play area, so a ring built there has the size it keeps
    // when the window goes back to portrait.
    aspect = std::min(camera->aspect, widestPlayAspect);
    camera->gameObject().setPosition(cameraDefaultPosition);
  }
  countDespawner = 0;
  StopAllCoroutines();
  BallsList.clear();

  LevelManager* levels = LevelManager::Instance();
  if (!levels) throw std::logic_error("CreateGame: the level manager is gone");
  LEVEL = levels->GetLevel(LevelTableIndex(level, tmp_level));

  GameObject* pivot = containerParent();
  pivot->setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  pivot->setPosition(glm::vec3(0.f));

  const float h = 2.f * s;
  const float w = h * aspect;
  positionTouchBorder = 0.3f * std::min(w, h);
  destroyerCollider->gameObject().setLocalScale({2.f, 0.5f, 2.f});
  const float mouthWidth = destroyerCollider->worldWidth();
  SpriteCircle()->setPosition({0.f, h / 3.2f + 0.5f * mouthWidth + 1.f, 0.f});

  destroyerCollider->color = PaletteColor();
  container->setLocalScale(glm::vec3(1.f));

  CreateCharasOnGround();
  CreateListDots();
  SequenceLogic();

  callHook(matchHooks().hud.ballsQueued, static_cast<int>(BallsList.size()));
  UmengData_start();

  scene().tweens().delayedCall(
      kEnableShotsDelay,
      [this] {
        const InputTouch* gate = touchGate();
        canShoot = isStart || (gate && gate->BLOCK_INPUT);
        success = false;
        isGameOver = false;
      },
      TimeBase::Real, gameObject().handle());
}

void GameManager::PreparePoolForAnimation() {
  canShoot = false;
  std::vector<DotManager*> all = scene().findObjectsOfType<DotManager>();
  for (DotManager* dm : all) dm->gameObject().setParent(container, true);
}

void GameManager::UmengData(int num) { UmengDataNum = num; }

}  // namespace vt
