/*
 * Checks how coroutines are driven by the scene: they run at once up to their first suspension,
 * then resume according to frames, game time or the end of a frame. Small coroutines count or note
 * their steps through pointers to the test's locals, so those locals must be there as long as the
 * coroutine runs. Each routine belongs to a component, and the later tests end them through that
 * owner, a watched object or deactivation.
 */
#include "scene_test_support.hpp"

#include <gtest/gtest.h>

namespace vt {
namespace {

using test::kFrame;
using test::runFrames;

struct Host : Component {};

// Does not end by itself, so the counter shows when something else stopped it. The first count
// comes before the first suspension, which makes n frames give n + 1.
Routine countFrames(int* counter) {
  for (;;) {
    ++*counter;
    co_await nextFrame();
  }
}

Routine waitThenMark(double seconds, long long* frameSeen, Scene* scene) {
  co_await wait(seconds);
  *frameSeen = scene->frameCount();
}

TEST(Routines, RunToTheFirstSuspensionAtOnceThenOncePerFrame) {
  Scene scene;
  Host& host = scene.createObject("host").addComponent<Host>();
  int counter = 0;
  host.StartCoroutine(countFrames(&counter));
  EXPECT_EQ(counter, 1);
  runFrames(scene, 3);
  EXPECT_EQ(counter, 4);
}

TEST(Routines, WaitsRunOnGameTimeAndNonPositiveWaitsResumeNextFrame) {
  struct Case {
    double seconds;
    // At 60 frames a second, 0.5 s is 30 frames. Being exact to the frame, the check also catches
    // rounding in the summed time that would delay the wake-up to frame 31.
    long long frame;
  } cases[] = {{0.0, 1}, {-1.0, 1}, {kFrame, 1}, {0.5, 30}, {1.0, 60}};
  for (const auto& c : cases) {
    Scene scene;
    Host& host = scene.createObject("host").addComponent<Host>();
    long long seen = -1;
    host.StartCoroutine(waitThenMark(c.seconds, &seen, &scene));
    runFrames(scene, 70);
    EXPECT_EQ(seen, c.frame) << "wait " << c.seconds;
  }
}

TEST(Routines, ZeroTimeScaleFreezesWaits) {
  Scene scene;
  Host& host = scene.createObject("host").addComponent<Host>();
  long long seen = -1;
  host.StartCoroutine(waitThenMark(0.5, &seen, &scene));
  runFrames(scene, 10);
  scene.clock().setTimeScale(0);
  runFrames(scene, 100);
  EXPECT_EQ(seen, -1);
  scene.clock().setTimeScale(1);
  runFrames(scene, 20);
  // Ten frames before the freeze and twenty after make up the half second. The 100 frozen ones add
  // no game time but still count as frames: 10 + 100 + 20 = 130.
  EXPECT_EQ(seen, 130);
}

Routine endOfFrameLoop(std::vector<std::string>* journal, Scene* scene) {
  for (int i = 0; i < 3; ++i) {
    journal->push_back("eof " + std::to_string(scene->frameCount()));
    co_await endOfFrame();
  }
}

struct UpdateNoter : Component {
  std::vector<std::string>* journal;
  explicit UpdateNoter(std::vector<std::string>* j) : journal(j) {}
  void update() override { journal->push_back("update " + std::to_string(scene().frameCount())); }
};

TEST(Routines, EndOfFrameResumesOncePerFrameAfterUpdates) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& o = scene.createObject("host");
  Host& host = o.addComponent<Host>();
  o.addComponent<UpdateNoter>(&journal);
  host.StartCoroutine(endOfFrameLoop(&journal, &scene));
  runFrames(scene, 3);
  // "eof 0" is written by StartCoroutine itself, before any frame. At the end of frame 3 the loop
  // resumes once more and finishes without a note.
  EXPECT_EQ(journal, (std::vector<std::string>{"eof 0", "update 1", "eof 1", "update 2", "eof 2", "update 3"}));
}

TEST(Routines, StopAllStopsOnlyThatOwnersRoutines) {
  Scene scene;
  Host& a = scene.createObject("a").addComponent<Host>();
  Host& b = scene.createObject("b").addComponent<Host>();
  int countA = 0, countB = 0;
  a.StartCoroutine(countFrames(&countA));
  a.StartCoroutine(countFrames(&countA));
  b.StartCoroutine(countFrames(&countB));
  a.StopAllCoroutines();
  runFrames(scene, 2);
  // Two routines counted once each when started and not again; b's went on for 1 + 2 = 3.
  EXPECT_EQ(countA, 2);
  EXPECT_EQ(countB, 3);
  EXPECT_EQ(scene.routines().countOf(&a), 0u);
}

// Holds a weak handle, so the routine does not keep the object alive that it is watching.
Routine whileAlive(std::weak_ptr<GameObject> watched, int* steps) {
  while (!watched.expired()) {
    ++*steps;
    co_await nextFrame();
  }
}

TEST(Routines, WatchedObjectDestroyedEndsTheRoutineOnly) {
  Scene scene;
  Host& host = scene.createObject("host").addComponent<Host>();
  GameObject& d1 = scene.createObject("d1");
  GameObject& d2 = scene.createObject("d2");
  int steps1 = 0, steps2 = 0;
  host.StartCoroutine(whileAlive(d1.handle(), &steps1), &d1);
  host.StartCoroutine(whileAlive(d2.handle(), &steps2), &d2);
  runFrames(scene, 2);
  scene.destroy(d1);
  runFrames(scene, 3);
  // One step at the start, two in the first two frames, and one in the frame at whose end d1 goes.
  EXPECT_EQ(steps1, 4) << "the routine runs until the frame that destroys d1 ends";
  EXPECT_EQ(steps2, 6);
  EXPECT_EQ(scene.routines().countOf(&host), 1u);
}

Routine stopsItself(Host* host, int* steps) {
  ++*steps;
  co_await nextFrame();
  ++*steps;
  // Called from inside the running coroutine, whose state must not be freed until it is suspended
  // again. It therefore runs on to the next co_await and is not resumed from there.
  host->StopAllCoroutines();
  co_await nextFrame();
  ++*steps;
}

TEST(Routines, DeactivationAndSelfStopEndRoutinesSafely) {
  Scene scene;
  GameObject& o = scene.createObject("host");
  Host& host = o.addComponent<Host>();
  int steps = 0;
  host.StartCoroutine(stopsItself(&host, &steps));
  runFrames(scene, 3);
  EXPECT_EQ(steps, 2);

  int counter = 0;
  host.StartCoroutine(countFrames(&counter));
  o.setActive(false);
  // Switching the object back on does not revive the routine: the counter keeps the 1 from its
  // start.
  o.setActive(true);
  runFrames(scene, 2);
  EXPECT_EQ(counter, 1);
}

}  // namespace
}  // namespace vt
