/*
 * Holds a match field as comparable data and paints it. A field counts as the same only if its
 * type, pitch, goal count and goals in order all match.
 */
#include "core/look/field_backdrop.hpp"

#include <cstring>
#include <type_traits>

namespace vt::look {
namespace {

// Plain structs of floats and ints: equal bytes mean equal definitions.
template <typename T>
bool sameBytes(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  // Stricter than comparing numbers, since 0.0 and -0.0 differ in bytes. A struct with pointers or
  // owned data must not be compared this way.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool sameGoal(const GoalView& a, const GoalView& b) {
  return sameBytes(a.mouth, b.mouth) && a.color == b.color && sameBytes(a.goal, b.goal);
}

}  // namespace

bool FieldBackdrop::sameAs(const render::Backdrop& other) const {
  const auto* field = dynamic_cast<const FieldBackdrop*>(&other);
  if (!field || !sameBytes(pitch, field->pitch) || goals.size() != field->goals.size()) return false;
  for (std::size_t i = 0; i < goals.size(); ++i) {
    if (!sameGoal(goals[i], field->goals[i])) return false;
  }
  return true;
}

void FieldBackdrop::paint(render::Batcher& batcher) const {
  drawPitch(batcher, pitch);
  for (const GoalView& goal : goals) {
    drawGoal(batcher, goal.goal);
    drawGoalMouth(batcher, goal.mouth, goal.color);
  }
}

}  // namespace vt::look
