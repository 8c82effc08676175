#pragma once
// Tells the player, once per launch, that the save could not be opened for writing: the game
// plays on from what it read, and a player who is not told would lose the session unawares.
#include "platform/scene/component.hpp"

namespace vt {

class SaveNotice : public Component {
 public:
  /// Seconds the notice stays up: longer than a toast, it is read once.
  static constexpr float kSeconds = 5.f;

  void start() override;
};

}  // namespace vt
