#include "core/match/dot_manager.hpp"

#include "core/match/game_manager.hpp"
#include "core/match/match_hooks.hpp"
#include "core/match/match_juice.hpp"
#include "core/match/recover.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/physics_components.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"

namespace vt {
namespace {

void setColliderEnabled(GameObject& o, bool on) {
  if (auto* collider = o.getComponent<Collider2D>()) collider->enabled = on;
}

void zeroVelocity(GameObject& o) {
  if (auto* body = o.getComponent<Rigidbody2D>()) body->setVelocity(glm::vec2(0.f));
}

}  // namespace

void DotManager::Reset() {
  GameObject& self = gameObject();
  if (GameManager* game = GameManager::Instance()) {
    colorNum = game->PaletteIndex();
    if (DotSprite) DotSprite->color = game->aaColors[static_cast<std::size_t>(colorNum)].colorBright;
  }
  glm::vec3 p = self.position();
  p.z = -0.1f;
  self.setPosition(p);
  StopAllCoroutines();
  auto* body = self.getComponent<Rigidbody2D>();
  if (!body) body = &self.addComponent<Rigidbody2D>();
  // ActivateTrail may have fixed this body in an earlier use, so the type is set back here.
  body->bodyType = BodyKind::Dynamic;
  body->setVelocity(glm::vec2(0.f));
  setColliderEnabled(self, false);
}

void DotManager::ActivateTrail() {
  GameObject& self = gameObject();
  setColliderEnabled(self, true);
  glm::vec3 p = self.position();
  p.z = 0.f;
  self.setPosition(p);
  if (auto* body = self.getComponent<Rigidbody2D>()) body->bodyType = BodyKind::Fixed;
}

void DotManager::Shoot() {
  const float f = scene().random().value(30.f, 50.f);
  GameObject& self = gameObject();
  setColliderEnabled(self, true);
  if (auto* body = self.getComponent<Rigidbody2D>()) body->addImpulse({0.f, ballForce});
  if (!Ball) return;
  // The hop is owned by the model, so stopping the ball's own tweens leaves it alone.
  GameObject* model = Ball;
  auto getZ = [model] { return model->localPosition().z; };
  auto setZ = [model](float z) {
    glm::vec3 p = model->localPosition();
    p.z = z;
    model->setLocalPosition(p);
  };
  // Out and back take f / 60 seconds each: f = 30 moves the model to z = -3 in 0.5 s and returns
  // it to 0 in another 0.5 s.
  scene()
      .tweens()
      .sequence(model->handle())
      .append(tweenTo(getZ, setZ, -f / 10.f, f / 60.f, Ease::OutQuad))
      .append(tweenTo(getZ, setZ, 0.f, f / 60.f, Ease::InQuad))
      .play();
}

void DotManager::onContact(GameObject& other) {
  GameObject& self = gameObject();
  GameManager* game = GameManager::Instance();
  if (!game) return;
  if (other.name().find("DestroyerCollider") != std::string::npos) {
    if (self.compareTag("Ball")) game->OnDespawnedDotOnTarget(*this);
    return;
  }
  if (!self.compareTag("Ball")) return;
  if (self.name() == other.name()) return;  // two balls
  if (auto* juice = MatchJuice::Instance) juice->DefenderHit();
  if (!game->isSuperBall) {
    GameOverLogic(other);
    return;
  }
  // A super ball sends the defender off for good and still counts.
  game->PlayHitPlayerPS(*this);
  game->StartCloseSuperBall();
  scene().destroy(other);
  game->OnDespawnedDotOnTarget(*this);
  scene().destroy(self);
  game->PlaySound(GameManager::Cue::SuperHitPerson);
  callHook(matchHooks().listener.defenderSentOff);
}

void DotManager::GameOverLogic(GameObject& obj) {
  GameObject& self = gameObject();
  GameManager* game = GameManager::Instance();
  // Only the first hit reports the loss. isGameOver is also true during set-up, so a contact in
  // that time just discards the ball.
  if (game && !game->isGameOver) {
    zeroVelocity(self);
    zeroVelocity(obj);
    game->GameOver();
  }
  // Without the "Ball" tag, onContact ignores later touches of this object and ChangeFX no longer
  // finds it.
  self.setTag("Dot");
  if (Recover::Instance) Recover::Instance->SetInPool(self);
}

}  // namespace vt
