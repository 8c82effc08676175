// Building a match: geometry of the field, the ring of defenders, the keeper, the queue, the
// palette and the models of the skin in use.
#include "core/level/level_manager.hpp"
#include "core/match/chara_manager.hpp"
#include "economy/skins/skin_manager.hpp"
#include "match_test_support.hpp"
#include "platform/scene/physics_components.hpp"
#include "platform/scene/render_components.hpp"

#include <glm/gtc/constants.hpp>

#include <set>

namespace vt::test {
namespace {

// Builds levels and measures the result: where defenders, keeper, goal and balls stand, which
// colours and models they get, and which table entry a level number leads to. Most tests use the
// shared fixture and read the scene right after StartLevel(), before the ring has moved. The
// window-size tests build a MatchWorld of their own, because the size must be known at
// construction. Random choices are tested by drawing many times and comparing the set of results
// with the allowed one.
float angleAbout(const glm::vec3& p, const glm::vec3& centre) {
  float a = glm::degrees(std::atan2(p.y - centre.y, p.x - centre.x));
  return a < 0 ? a + 360.f : a;
}

// The ring radius follows the smaller side of the play area: the visible field, or in a window
// wider than the portrait screen ([camera] widest_play_aspect) the portrait part of it.
struct WindowCase {
  glm::ivec2 size;
  float ringRadius;  // 0.3 * min(w, h) with h = 20 and w at most h * 9 / 16
};
// GoogleTest finds this by its name and argument and prints the size in place of raw bytes when a
// case fails.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.size.x << "x" << c.size.y; }

class FieldSizeTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(FieldSizeTest, RingRadiusAndGoalHeightFollowTheCamera) {
  log::setStdoutEnabled(false);
  MatchWorldDef def;
  def.assetDir = VT_ASSET_DIR;
  def.windowSize = GetParam().size;
  MatchWorld world(def);
  world.StartLevel(7);
  GameManager& gm = world.game();
  // For 540x960 the field is 20 high and 20 * 540 / 960 = 11.25 wide, so the radius is 3.375. At
  // 1200x900 the height is the smaller side and gives 6.
  EXPECT_NEAR(gm.positionTouchBorder, GetParam().ringRadius, 1e-4f);

  // The mouth is scaled by 2 from its scene width: the goal sits at h/3.2 + W/2 + 1.
  EXPECT_EQ(gm.destroyerCollider->gameObject().localScale(), glm::vec3(2.f, 0.5f, 2.f));
  const float W = 2.f * world.config().mouthSize.x;
  EXPECT_NEAR(gm.destroyerCollider->worldWidth(), W, 1e-4f);
  // 20 / 3.2 puts the base at 6.25; half the mouth's width and one unit more are added on top.
  EXPECT_NEAR(gm.SpriteCircle()->position().y, 20.f / 3.2f + 0.5f * W + 1.f, 1e-4f);
  for (GameObject* d : world.scene().findWithTag("Defender")) {
    EXPECT_NEAR(glm::length(glm::vec2(d->position())), GetParam().ringRadius, 1e-3f) << d->name();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, FieldSizeTest,
                         ::testing::Values(WindowCase{{540, 960}, 0.3f * 20.f * 540.f / 960.f},
                                           WindowCase{{720, 1280}, 0.3f * 20.f * 0.5625f},
                                           WindowCase{{600, 1200}, 0.3f * 10.f},
                                           WindowCase{{1200, 900}, 0.3f * 20.f * 0.5625f},
                                           WindowCase{{1920, 1080}, 0.3f * 20.f * 0.5625f}));

TEST_F(MatchTest, DefendersAreEvenlySpacedWithTheLastAtTheBottom) {
  world->StartLevel(4);  // 5 defenders
  const glm::vec3 centre = gm().containerParent()->position();
  std::vector<GameObject*> ring;
  for (const auto& child : gm().container->children()) ring.push_back(child.get());
  ASSERT_EQ(ring.size(), 5u);
  EXPECT_NEAR(ring.back()->position().x, 0.f, 1e-4f) << "the last one placed is at the bottom";
  EXPECT_NEAR(ring.back()->position().y, -gm().positionTouchBorder, 1e-4f);
  // The parent turns by 360 / 5 = 72 degrees between placements, so five defenders take four turns
  // and it ends at 288.
  EXPECT_NEAR(gm().containerParent()->eulerAngles().z, 4 * 72.f, 1e-3f);
  std::set<int> angles;
  for (GameObject* d : ring) {
    EXPECT_EQ(d->tag(), "Defender");
    EXPECT_EQ(d->layer(), 0);
    // Rounding can turn 359.9 into 360, and the remainder brings that back to 0.
    angles.insert(static_cast<int>(std::lround(angleAbout(d->position(), centre))) % 360);
  }
  // Steps of 72 from the bottom: 270, 342, then 414 - 360 = 54, 126 and 198. A doubled angle would
  // shrink the set and fail.
  EXPECT_EQ(angles, (std::set<int>{270, 342, 54, 126, 198}));
}

TEST_F(MatchTest, QueueSpacingComesFromTheBallSpriteAndIsMeasuredOnce) {
  // Changes the loaded table entry itself, so the set-up sees a queue of known length whatever the
  // file says.
  world->levels().GetLevel(8).ballNumber = 8;
  world->StartLevel(8);
  const float spacing = gm().sizeDot;
  EXPECT_NEAR(spacing, 1.1f * world->config().ball.body.sprite.size.x, 1e-5f);
  ASSERT_EQ(gm().BallsList.size(), 8u);
  // The ball in play stands at 0 and the first waiting ball two units back, with single steps
  // after that: the gap sets the next shot apart from the queue.
  const std::vector<float> xs = {0, -2, -3, -4, -5, -6, -7, -8};
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const glm::vec3 p = gm().BallsList[i]->gameObject().position();
    EXPECT_NEAR(p.x, xs[i] * spacing, 1e-4f) << "ball " << i;
    EXPECT_FLOAT_EQ(p.y, gm().dotY);
  }
  // A ball whose sprite has changed does not change the unit: it is kept for the program.
  gm().BallsList[0]->DotSprite->size = {3.f, 3.f};
  // Set up a second time with a sprite of another size in the queue; measured again, the spacing
  // could come out as 3.3.
  world->StartLevel(8);
  EXPECT_FLOAT_EQ(gm().sizeDot, spacing);
  EXPECT_NEAR(gm().BallsList[1]->gameObject().position().x, -2 * spacing, 1e-4f);
}

TEST_F(MatchTest, QueuedBallsAreColouredHiddenAndUntouchable) {
  world->StartLevel(3);
  for (const auto& ref : gm().BallsList) {
    DotManager& dm = *ref.get();
    GameObject& ball = dm.gameObject();
    EXPECT_EQ(ball.name(), "Ball");
    EXPECT_EQ(ball.tag(), "Ball");
    EXPECT_EQ(ball.layer(), 12);
    EXPECT_EQ(ball.parent(), gm().BallParent);
    EXPECT_FALSE(dm.trailFX->activeSelf());
    EXPECT_FALSE(dm.superFx->activeSelf());
    EXPECT_FALSE(dm.DotSprite->enabled);
    // The collider has to be off while waiting, as the queue stands close together on the ball
    // layer.
    EXPECT_FALSE(ball.getComponent<CircleCollider2D>()->enabled) << "a queued ball touches nothing";
    const glm::vec4 tint = dm.Ball->getComponent<MeshRenderer>()->tint;
    // Trail and particles take the tint of the ball model, so the three must be coloured together.
    EXPECT_EQ(dm.trailFX->getComponent<TrailRenderer>()->startColor, tint);
    EXPECT_EQ(dm.trailFX->getComponent<ParticleEmitter>()->startColor, tint);
  }
}

TEST_F(MatchTest, PaletteDrawsSkipTheLastEntryOfALongerPalette) {
  const std::vector<DotsColor> full = gm().aaColors;
  ASSERT_GE(full.size(), 3u);
  struct Case {
    std::vector<DotsColor> palette;
    std::set<int> allowed;
  };
  // Three colours allow indices 0 and 1, and the full palette 0 to 4. A palette of one has to use
  // its single entry, or there would be nothing to draw.
  const Case cases[] = {{{full[0]}, {0}}, {{full[0], full[1], full[2]}, {0, 1}}, {full, {0, 1, 2, 3, 4}}};
  for (const Case& c : cases) {
    gm().aaColors = c.palette;
    std::set<int> seen;
    // With 400 draws, an allowed index that is missed by chance is practically out of the
    // question, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 400; ++i) seen.insert(gm().PaletteIndex());
    EXPECT_EQ(seen, c.allowed) << c.palette.size() << " colours";
  }
  // A palette of one makes the draw certain, so goal and balls can be compared with a known
  // colour.
  gm().aaColors = {full[3]};
  world->StartLevel(2);
  EXPECT_EQ(gm().destroyerCollider->color, full[3].colorBright);
  for (const auto& ref : gm().BallsList) EXPECT_EQ(ref->Ball->getComponent<MeshRenderer>()->tint, full[3].colorBright);
}

TEST_F(MatchTest, LevelOneHasAnEmptyRingThatStillTurnsAndNoSway) {
  world->StartLevel(1);
  EXPECT_TRUE(gm().container->children().empty());
  EXPECT_EQ(gm().BallsList.size(), 6u);
  // The sway runs as a routine owned by the manager; with nobody in the ring none is started,
  // while the turning sequence is.
  EXPECT_EQ(scene().routines().countOf(&gm()), 0u);
  EXPECT_TRUE(gm().sequence.valid());
}

TEST_F(MatchTest, KeeperStandsOnItsMarkOutsideTheRing) {
  world->StartLevel(10);
  const auto keepers = tagged("GoalKeeper");
  ASSERT_EQ(keepers.size(), 1u);
  GameObject& keeper = *keepers[0];
  EXPECT_EQ(keeper.parent(), gm().KeeperParent);
  EXPECT_EQ(keeper.layer(), 0);
  EXPECT_TRUE(keeper.getComponent<CircleCollider2D>()->enabled);
  const glm::vec3 mark = gm().goalKeeperPosition->position();
  // Two seconds of play would show a keeper that was carried along by the ring or the sway.
  world->RunSeconds(2.0);
  EXPECT_NEAR(glm::distance(glm::vec2(keeper.position()), glm::vec2(mark)), 0.f, 1e-4f) << "the keeper does not move";
  EXPECT_TRUE(keeper.getComponent<DotManager>()->withModel);
  // Child 1 is the model, and the character takes its name; the pools rely on that name for reuse.
  EXPECT_EQ(keeper.name(), keeper.child(1)->name());
}

TEST_F(MatchTest, DefendersWearTheirModelRunningAndFacingTheCamera) {
  world->StartLevel(6);
  // Facing is set each frame before the ring moves on; hold the ring to read it exactly.
  placeRing(123.f);
  // One frame lets each model set its facing for the angle chosen above.
  world->RunFrames(1);
  const glm::vec3 facing = glm::normalize(CharaManager::kPitchFacing);
  for (GameObject* d : tagged("Defender")) {
    GameObject* model = d->child(1);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->tag(), "Chara");
    EXPECT_EQ(model->name(), d->name()) << "the defender is named after its model";
    EXPECT_FALSE(model->getComponent<CharaManager>()->isUI);
    EXPECT_EQ(model->getComponent<MeshRenderer>()->modelName, d->name());
    const Animator& animator = *model->getComponent<Animator>();
    EXPECT_EQ(animator.state(), "Running");
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed_f"), 0.6f);
    EXPECT_EQ(model->localScale(), glm::vec3(2.f));
    // Whatever the ring's angle, +z of every model points along the pitch facing.
    const glm::vec3 forward = model->rotation() * glm::vec3(0, 0, 1);
    // The dot product of two unit vectors is 1 when they point the same way, so this holds for a
    // defender anywhere on the ring.
    EXPECT_NEAR(glm::dot(forward, facing), 1.f, 1e-4f) << d->name();
    EXPECT_FALSE(d->getComponent<DotManager>()->DotSprite->enabled);
  }
}

TEST_F(MatchTest, SkinLevelChoosesHowManyModelsTheDefendersMix) {
  SkinManager& skins = *SkinManager::Instance;
  const EditSkinData& skin = *skins.SkinInUse();
  struct Case {
    int level;
    std::set<std::string> models;
  };
  const Case cases[] = {{1, {skin.model01}},
                        {2, {skin.model01, skin.model02}},
                        {3, {skin.model01, skin.model02, skin.model03}}};
  for (const Case& c : cases) {
    world->store().setInt(skin.skinID + "_Level", c.level);
    // Makes the manager read the level just stored; without it each case would draw with the
    // previous level.
    skins.GetPlayerData();
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
      gm().ChangePerson();
      // The set must match exactly: a model above the skin level fails the test, and so does an
      // unlocked one that is never drawn.
      seen.insert(gm().personThisLevel);
    }
    EXPECT_EQ(seen, c.models) << "skin level " << c.level;
  }
}

TEST_F(MatchTest, TableOverridePlaysOneEntryForEveryLevel) {
  gm().tmp_level = 9;
  for (int level : {1, 50, 1500}) {
    world->StartLevel(level);
    EXPECT_EQ(gm().LEVEL.levelNumber, 9);
    EXPECT_EQ(gm().BallsList.size(), 9u);
    // The override swaps the level's data, but the number used for reporting stays the one that
    // was started.
    EXPECT_EQ(gm().UmengDataNum, level);
  }
}

TEST_F(MatchTest, LevelsBeyondTheTableCycleThroughIt) {
  // The entry played, known by its fields (a levelNumber may be its neighbour's: only its parity
  // is set by the level data).
  auto plays = [this](int entry) {
    const Level& e = world->levels().GetLevel(entry);
    const Level& l = gm().LEVEL;
    return l.levelNumber == e.levelNumber && l.ballNumber == e.ballNumber && l.playerNumber == e.playerNumber &&
           l.rotateDelay == e.rotateDelay && l.rotateEaseType == e.rotateEaseType && l.smoothDecal == e.smoothDecal;
  };
  world->StartLevel(1201);
  EXPECT_TRUE(plays(101));
  EXPECT_FALSE(plays(102));
  world->StartLevel(2300);
  EXPECT_TRUE(plays(200));
  EXPECT_FALSE(plays(199));
}

// The longest queue of the table, on the narrowest and the widest screen the game is laid out for.
class QueueFitTest : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(QueueFitTest, TheLongestQueueOfTheTableFitsTheScreenWithoutOverlaps) {
  log::setStdoutEnabled(false);
  audio::RecordingAudioDevice audio;
  MatchWorldDef def;
  def.assetDir = VT_ASSET_DIR;
  def.windowSize = GetParam();
  def.audioDevice = &audio;
  MatchWorld world(def);
  const std::vector<Level>& table = LevelManager::Instance()->levels;
  const auto longest = std::ranges::max_element(table, {}, &Level::ballNumber);
  ASSERT_NE(longest, table.end());
  // Levels count from 1 and the table from 0. Among equally long queues max_element picks the
  // first.
  world.StartLevel(static_cast<int>(longest - table.begin()) + 1);
  GameManager& gm = world.game();
  ASSERT_EQ(static_cast<int>(gm.BallsList.size()), longest->ballNumber);

  // Half the visible width: 10 * 540 / 960 = 5.625 on the tall screen and 7.5 on the wide one.
  const float halfWidth = world.config().cameraHalfHeight * static_cast<float>(def.windowSize.x) / def.windowSize.y;
  // Far to the right, so the first ball, which has none before it, passes the overlap check.
  float previousLeft = 1e9f;
  for (std::size_t i = 0; i < gm.BallsList.size(); ++i) {
    const DotManager& ball = *gm.BallsList[i].get();
    const float x = ball.gameObject().position().x;
    const float radius = 0.5f * ball.Ball->localScale().x;  // the ball model is 1 across before its scale
    // The ball in play has full size; waiting balls are shrunk by a common share, which is what
    // lets a long queue fit.
    EXPECT_FLOAT_EQ(ball.Ball->localScale().x, gm.ballModelScale * (i == 0 ? 1.f : gm.waitingBallShare)) << i;
    EXPECT_GE(x - radius, -halfWidth) << "ball " << i << " runs off the left edge";
    // Balls run from right to left, so the right edge of each must stay left of the left edge
    // before it; the small allowance covers rounding.
    EXPECT_LE(x + radius, previousLeft + 1e-4f) << "ball " << i << " overlaps the one before it";
    previousLeft = x - radius;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, QueueFitTest, ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{720, 960}),
                         [](const auto& info) { return info.param.x == 540 ? std::string("Tall9x16") : std::string("Wide3x4"); });

TEST_F(MatchTest, TheNextBallGrowsToItsSizeInPlayAsItSlidesUp) {
  world->StartLevel(8);
  ASSERT_LT(gm().waitingBallShare, 1.f);
  // Taken before the shot, because afterwards this ball has moved up to index 0.
  DotManager& next = *gm().BallsList[1].get();
  gm().ShootDot(*gm().BallsList[0].get());
  world->RunFrames(30);  // past the 0.3 s slide
  EXPECT_FLOAT_EQ(next.Ball->localScale().x, gm().ballModelScale);
  EXPECT_NEAR(next.gameObject().position().x, 0.f, 1e-4f);
  // The ball now second in line must still have its waiting size: one shot enlarges one ball, not
  // the whole queue.
  EXPECT_FLOAT_EQ(gm().BallsList[1]->Ball->localScale().x, gm().ballModelScale * gm().waitingBallShare);
}

}  // namespace
}  // namespace vt::test
