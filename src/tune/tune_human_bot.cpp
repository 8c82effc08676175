#include "tune/tune_human_bot.hpp"

#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace vt::tune {
namespace {

// The fastest a person taps after deciding, whatever the draw says.
constexpr float kFastestReaction = 0.1f;

}  // namespace

HumanBot::HumanBot(const MatchWorld& world, const HumanSettings& settings, std::uint64_t seed, bool practised)
    : settings_(settings), view_(world), random_(seed), practised_(practised) {}

float HumanBot::drawReaction() {
  // Box-Muller; the first draw is kept off 0 so its logarithm is finite.
  const float u1 = std::max(random_.value(0.f, 1.f), 1e-7f);
  const float u2 = random_.value(0.f, 1.f);
  const float z = std::sqrt(-2.f * std::log(u1)) * std::cos(glm::two_pi<float>() * u2);
  const float mean = settings_.reactionSeconds;
  const float spread = settings_.reactionSpreadSeconds;
  const float reaction = std::clamp(mean + spread * z, mean - 3.f * spread, mean + 3.f * spread);
  return std::max(reaction, kFastestReaction);
}

void HumanBot::beforeFrame(MatchWorld& world, float dt) {
  now_ += dt;
  view_.look(world, dt);
  if (practised_) ring_.look(world);
  if (tapAt_ >= 0 && now_ >= tapAt_) {
    world.TapToShoot();
    tapAt_ = -1;
    nextLook_ = now_ + settings_.lookSeconds;
    return;
  }
  const GameManager& gm = world.game();
  if (tapAt_ >= 0 || now_ < nextLook_ || gm.isGameOver || gm.BallsList.empty()) return;
  nextLook_ = now_ + settings_.lookSeconds;
  const bool clear = practised_ ? view_.laneClear(settings_.reactionSeconds, settings_.margin, ring_,
                                                  FieldView::PastTheTurn::Holds)
                                : view_.laneClear(settings_.reactionSeconds, settings_.margin);
  if (clear) tapAt_ = now_ + drawReaction();
}

}  // namespace vt::tune
