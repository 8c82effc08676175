#pragma once
// The component of every ball, defender and keeper: resets the body whenever the object comes
// out of a pool, launches a ball, and decides what a ball's first touch means.
#include "platform/scene/component.hpp"

namespace vt {

class GameObject;
class SpriteRenderer;

class DotManager : public Component {
 public:
  /// The object's own 2D sprite (hidden during play; its width sets the queue spacing).
  SpriteRenderer* DotSprite = nullptr;
  /// A character model is attached (defenders and keepers).
  bool withModel = false;
  /// Palette index drawn for `DotSprite` at each reset.
  int colorNum = 0;
  /// A ball's super-ball effect, shown while super balls are on.
  GameObject* superFx = nullptr;
  /// A ball's flight trail, shown from the shot on.
  GameObject* trailFX = nullptr;
  /// A ball's 3D model; the hit effects play at its position.
  GameObject* Ball = nullptr;
  /// Impulse of the shot.
  float ballForce = 40.f;

  /// Every activation resets the object.
  void onEnable() override { Reset(); }
  void onContact(GameObject& other) override;

  /// Launches the ball straight up and hops its model towards the camera.
  void Shoot();
  /// Fresh colour, z = -0.1, routines stopped, a still dynamic body with its collider off.
  void Reset();
  /// Makes a defender a fixed, touchable body.
  void ActivateTrail();
  /// This ball has hit `obj` without super balls: the level is lost unless it already is, and
  /// the ball is discarded.
  void GameOverLogic(GameObject& obj);
};

}  // namespace vt
