// The synthesiser's building blocks: pitches, envelopes, looped buffers and effects.
#include "platform/audio/synth/envelope.hpp"
#include "platform/audio/synth/mix.hpp"
#include "platform/audio/synth/notes.hpp"
#include "platform/audio/synth/space.hpp"
#include "platform/audio/synth/voice.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vt::audio::synth {
namespace {

TEST(SynthNotesTest, NoteNamesGiveEqualTemperedPitches) {
  struct Case {
    const char* name;
    double hertz;
  };
  // B-1 shows that a minus sign after the letter is a negative octave. The last four entries are
  // malformed and must give 0 Hz: H is no note letter here, C lacks an octave, E6x has text left
  // over, and the x in Bx4 is no accidental.
  constexpr Case kCases[] = {{"A4", 440.0},     {"A5", 880.0},    {"C4", 261.626}, {"C#5", 554.365},
                             {"Bb3", 233.082}, {"B-1", 15.434},      {"H4", 0.0},     {"C", 0.0},   {"E6x", 0.0},   {"Bx4", 0.0}};
  for (const Case& c : kCases) EXPECT_NEAR(noteFrequency(c.name), c.hertz, 0.01) << c.name;
}

TEST(SynthNotesTest, WrittenLinesPlaceNotesEndToEnd) {
  // The 12 semitones of transposition raise E5 to E6. E5:2 fills steps 0 and 1, the rest takes
  // step 2 and stays in the list as a note of frequency 0, G5 without a length gets one step at 3,
  // and C6 starts at 4.
  const std::vector<WrittenNote> notes = parseLine("E5:2 r:1 G5  C6:3", 12.0);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_NEAR(notes[0].frequency, noteFrequency("E6"), 1e-6);
  EXPECT_EQ(notes[1].frequency, 0.0);
  EXPECT_EQ(notes[2].step, 3);
  EXPECT_EQ(notes[2].steps, 1);
  EXPECT_EQ(notes[3].step, 4);
  EXPECT_EQ(notes[3].steps, 3);
}

TEST(SynthNotesTest, ChordsAreCloseTriadsAboveTheFloor) {
  // A tone goes to its lowest octave not under the floor. C4 is 261.63 Hz, just below 262, so the
  // third moves up to C5, while E4 at 329.63 Hz may stay. The order is root, third, fifth, not
  // rising pitch.
  const std::vector<double> minor = chordTones("Am", 262.0);
  ASSERT_EQ(minor.size(), 3u);
  EXPECT_NEAR(minor[0], noteFrequency("A4"), 0.01);
  EXPECT_NEAR(minor[1], noteFrequency("C5"), 0.01);
  EXPECT_NEAR(minor[2], noteFrequency("E4"), 0.01);
  const std::vector<double> raised = chordTones("G", 262.0, 2.0);  // G up a tone is A major
  EXPECT_NEAR(raised[1], noteFrequency("C#4"), 0.01);
  // F1, about 43.7 Hz, is under the floor of 65, so the root is F2 at about 87.3 Hz.
  EXPECT_NEAR(chordRoot("F", 65.0), noteFrequency("F2"), 0.01);
  EXPECT_TRUE(chordTones("Q", 262.0).empty());
}

TEST(SynthEnvelopeTest, ANoteRisesHoldsAndEndsInSilence) {
  const Envelope envelope{.attack = 0.01, .decay = 0.1, .sustain = 0.5, .release = 0.2};
  EXPECT_EQ(envelope.level(0.0, 1.0), 0.0);
  EXPECT_NEAR(envelope.level(0.01, 1.0), 1.0, 1e-9);
  EXPECT_NEAR(envelope.level(0.9, 1.0), 0.5, 1e-3);
  EXPECT_LT(envelope.level(1.1, 1.0), 0.5);
  EXPECT_NEAR(envelope.level(envelope.length(1.0), 1.0), 0.0, 1e-9);
  // Past its length the level must be exactly zero, hence EXPECT_EQ here and a tolerance at the
  // end point itself.
  EXPECT_EQ(envelope.level(envelope.length(1.0) + 1e-6, 1.0), 0.0);
  // A gate shorter than the attack releases from wherever the rise had got to.
  EXPECT_NEAR(envelope.level(0.005, 0.005), 0.5, 1e-9);
}

TEST(SynthMixTest, ALoopedBufferWrapsWhatRingsPastItsEnd) {
  Mix looped(1000, 100, true);
  Mix plain(1000, 100, false);
  const std::vector<float> ramp = {1.0f, 2.0f, 3.0f, 4.0f};
  // Of the four samples placed at 98 in a buffer of 100, two fit at 98 and 99. The 3 and the 4
  // land on 0 and 1 when looped and are dropped otherwise.
  for (Mix* mix : {&looped, &plain}) mix->add(98, ramp);
  EXPECT_EQ(looped.left()[99], 2.0f);
  EXPECT_EQ(looped.left()[0], 3.0f);
  EXPECT_EQ(looped.left()[1], 4.0f);
  EXPECT_EQ(plain.left()[0], 0.0f);
  // A negative start wraps as well, so -1 means index 99. The right side there already held 2 from
  // the unpanned ramp and becomes 2 + 5 = 7, while the left keeps its 2.
  looped.add(-1, {5.0f}, 1.0f);  // hard right
  EXPECT_EQ(looped.left()[99], 2.0f);
  EXPECT_EQ(looped.right()[99], 7.0f);
}

TEST(SynthSpaceTest, EffectsOnALoopCarryTheirTailRoundToTheStart) {
  // A click just before the loop point: its echo and room must sound at the start of the loop.
  Mix mix(8000, 8000, true);
  // The echo comes 0.1 s, or 800 samples, later: 7990 + 800 = 8790, which wraps to 790 and so lies
  // inside the 2000 samples searched below.
  mix.add(7990, {1.0f});
  applyEcho(mix, {.delay = 0.1, .feedback = 0.5f, .wet = 1.0f, .toneCutoff = 3000.0});
  applyReverb(mix, {.wet = 1.0f});
  float early = 0.0f;
  for (std::size_t i = 0; i < 2000; ++i) early = std::max(early, std::abs(mix.left()[i]));
  EXPECT_GT(early, 0.05f);
}

TEST(SynthVoiceTest, AGlideEndsAtItsTargetPitch) {
  Mix mix(44100, 44100);
  render(mix, ToneDef{.gate = 0.5, .frequency = 200.0, .glideTo = 800.0, .envelope = {.sustain = 1.0}, .gain = 1.0f});
  // Count zero crossings over a 50 ms stretch near the end of the gate.
  int crossings = 0;
  for (std::size_t i = 20000; i < 22050; ++i) crossings += (mix.left()[i] < 0.0f) != (mix.left()[i + 1] < 0.0f);
  // A cycle crosses zero twice, hence the division by 2. One crossing more or less shifts the
  // result by about 11 Hz, which the tolerance of 30 allows for.
  const double hertz = crossings / 2.0 / (2050.0 / 44100.0);
  // The pitch glides by equal ratios, so it is compared at the middle of the stretch, sample 21025
  // of the gate's 22050: 200 * 4^0.9535 is about 750 Hz.
  EXPECT_NEAR(hertz, 200.0 * std::pow(4.0, 21025.0 / 22050.0), 30.0);
}

}  // namespace
}  // namespace vt::audio::synth
