/*
 * Drives a particle system step by step and checks what its state queries and its particle list
 * report. The tests start from one burst definition and change the fields they need. The system is
 * built from a definition and a seeded generator, counts as stopped until play(), and then moves
 * only when simulate() is called. Results therefore depend on the number and size of the steps,
 * not on real time.
 */
#include "platform/render/particles.hpp"

#include <gtest/gtest.h>

namespace vt::render {
namespace {

constexpr float kStep = 1.f / 60.f;

// Both ends of the lifetime range are the same, so the whole burst dies at one age. The emission
// rate is zero, so the burst is the only source unless a test sets a rate.
ParticleSystemDef burstOf(int count, float lifetime) {
  ParticleSystemDef def;
  def.burstCount = count;
  def.emissionRate = 0.f;
  def.duration = 0.1f;
  def.lifetime = {lifetime, lifetime};
  return def;
}

TEST(ParticleSystem, BurstIsStoppedOnlyOnceItsLifetimeHasPassed) {
  for (const float lifetime : {0.25f, 0.5f, 1.2f}) {
    Random random(1);
    ParticleSystem system(burstOf(12, lifetime), random);
    EXPECT_TRUE(system.isStopped());
    system.play();
    EXPECT_FALSE(system.isStopped());
    float time = 0.f;
    // Stay a frame clear of the exact end, where float sums may land either side.
    while (time + kStep < lifetime - kStep) {
      system.simulate(kStep);
      time += kStep;
      ASSERT_FALSE(system.isStopped()) << "lifetime " << lifetime << " at " << time;
      ASSERT_EQ(system.particles().size(), 12u);
    }
    EXPECT_TRUE(system.isPlaying());
    // The loop ends within about two steps of the end, so three more always pass it. For a
    // lifetime of 0.25, fifteen steps long, it runs about 13 steps and these bring the total to
    // about 16.
    for (int i = 0; i < 3; ++i) system.simulate(kStep);
    EXPECT_TRUE(system.isStopped()) << "lifetime " << lifetime;
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.particles().empty());
  }
}

TEST(ParticleSystem, StopEndsEmissionButLetsParticlesLiveOnWhileClearRemovesThem) {
  Random random(2);
  ParticleSystemDef def = burstOf(5, 1.f);
  def.emissionRate = 30.f;
  def.duration = 1.f;
  def.looping = true;
  ParticleSystem system(def, random);
  system.play();
  for (int i = 0; i < 30; ++i) system.simulate(kStep);
  const std::size_t alive = system.particles().size();
  // Thirty steps are half a second, so a rate of 30 adds 15 to the burst of 5. With a lifetime of
  // one second none has died yet.
  EXPECT_EQ(alive, 5u + 15u);
  system.stop();
  EXPECT_FALSE(system.isEmitting());
  EXPECT_FALSE(system.isStopped());
  for (int i = 0; i < 20; ++i) system.simulate(kStep);
  EXPECT_LE(system.particles().size(), alive);
  EXPECT_FALSE(system.particles().empty());
  system.clear();
  EXPECT_TRUE(system.isStopped());
}

TEST(ParticleSystem, LoopingKeepsEmittingAndBurstsEveryCycle) {
  Random random(3);
  ParticleSystemDef def = burstOf(4, 0.2f);
  def.duration = 0.5f;
  def.looping = true;
  ParticleSystem system(def, random);
  system.play();
  int bursts = 0;
  std::size_t before = 0;
  for (int i = 0; i < 180; ++i) {
    system.simulate(kStep);
    // With no steady emission the count can rise only through a burst. Particles live 0.2 seconds
    // of each 0.5 second cycle, so the count has fallen back before the next burst.
    if (system.particles().size() > before) ++bursts;
    before = system.particles().size();
    ASSERT_TRUE(system.isEmitting());
  }
  // Three seconds of half-second cycles.
  EXPECT_EQ(bursts, 6);
}

TEST(ParticleSystem, SameSeedGivesTheSameParticles) {
  ParticleSystemDef def = burstOf(10, 1.f);
  def.speed = {1.f, 5.f};
  def.gravity = {0.f, -3.f, 0.f};
  def.shape = EmitShape::Cone;
  // Each system gets its own generator, since two systems drawing from one would take alternate
  // values and differ.
  Random a(42), b(42);
  ParticleSystem one(def, a), two(def, b);
  one.play();
  two.play();
  for (int i = 0; i < 10; ++i) {
    one.simulate(kStep);
    two.simulate(kStep);
  }
  ASSERT_EQ(one.particles().size(), two.particles().size());
  for (std::size_t i = 0; i < one.particles().size(); ++i) EXPECT_EQ(one.particles()[i].position, two.particles()[i].position);
}

TEST(ParticleSystem, ConeKeepsItsParticlesWithinTheAngleAndSizeAndColourFollowTheirLife) {
  Random random(5);
  ParticleSystemDef def = burstOf(200, 1.f);
  def.shape = EmitShape::Cone;
  def.coneDirection = {0.f, 1.f, 0.f};
  def.coneAngle = 20.f;
  def.size = {1.f, 1.f};
  def.sizeOverLife = {0.f, 1.f, 0.f};
  def.startColor = {1.f, 0.f, 0.f, 1.f};
  def.endColor = {0.f, 0.f, 1.f, 0.f};
  ParticleSystem system(def, random);
  system.play();
  // One step to the middle of a one second life: the size curve is at its middle key, 1, and alpha
  // is halfway from 1 to 0.
  system.simulate(0.5f);
  for (const Particle& p : system.particles()) {
    EXPECT_GE(glm::normalize(p.velocity).y, std::cos(glm::radians(20.f)) - 1e-4f);
    EXPECT_NEAR(system.sizeOf(p), 1.f, 1e-4f);
    EXPECT_NEAR(system.colorOf(p).a, 0.5f, 1e-4f);
  }
}

}  // namespace
}  // namespace vt::render
