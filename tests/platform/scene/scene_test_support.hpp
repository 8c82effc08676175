/*
 * Steps a scene by fixed sixtieths of a second and writes component callbacks as "label event"
 * strings, so that a test can compare the order of calls across several objects with one vector.
 */
#pragma once
#include "platform/scene/scene.hpp"

#include <string>
#include <vector>

namespace vt::test {

constexpr double kFrame = 1.0 / 60.0;

inline void runFrames(Scene& scene, int frames) {
  for (int i = 0; i < frames; ++i) scene.runFrame(kFrame);
}

/// Writes every callback it receives into a shared journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onContact(GameObject& other) override { note("contact " + other.name()); }

 private:
  // Label "child" in onEnable gives "child enable"; onContact adds the other object's name as a
  // third word.
  void note(const std::string& what) { journal_.push_back(label_ + " " + what); }
  std::vector<std::string>& journal_;
  std::string label_;
};

}  // namespace vt::test
