// The focus ring over a hand-made canvas: which buttons it moves between, in what order, where
// the keys take it, and what it does when windows open and close over it.
#include "platform/ui/focus_ring.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/image.hpp"

namespace vt::ui {
namespace {

class FocusRingTest : public ::testing::Test {
 protected:
  FocusRingTest() {
    // Added out of reading order on purpose: the ring goes by where they are, not when made.
    add(canvas.root(), "Start", {290, 900}, {500, 200});
    add(canvas.root(), "Settings", {40, 40}, {140, 140});
    add(canvas.root(), "Rate", {900, 40}, {140, 140});
    add(canvas.root(), "Skins", {100, 1300}, {180, 180});
    add(canvas.root(), "Box", {700, 1300}, {180, 180});
  }

  Button& add(Widget& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    ButtonDef def;
    def.widget = WidgetDef{.name = name, .rect = RectDef::at(Anchor::TopLeft, at, size)};
    def.style.cornerRadius = size.y / 2;
    def.onClick = [this, name] { clicks.push_back(name); };
    return parent.add<Button>(std::move(def));
  }

  /// A window as the window kit makes one: a full-screen root, a backdrop that stops taps, a
  /// panel with its buttons.
  Group& addWindow(const std::string& name, std::vector<std::string> buttons) {
    Group& root = canvas.root().add<Group>(WidgetDef{.name = name, .rect = RectDef::stretch()});
    root.add<Image>(ImageDef{.widget = WidgetDef{.name = name + "Backdrop", .rect = RectDef::stretch(), .color = Color{0, 0, 0, 0.5f}},
                             .raycastTarget = true});
    float x = 200;
    for (const std::string& b : buttons) {
      add(root, b, {x, 800}, {240, 160});
      x += 300;
    }
    return root;
  }

  static std::vector<std::string> names(const std::vector<Button*>& buttons) {
    std::vector<std::string> out;
    for (const Button* b : buttons) out.push_back(b->name());
    return out;
  }
  std::string focusedName() const { return ring.focused() ? ring.focused()->name() : "(none)"; }

  Canvas canvas{CanvasDef{.screenSize = {540, 960}}};
  FocusRing ring{canvas, FocusRingLook{.gap = 10}};
  std::vector<std::string> clicks;
};

TEST_F(FocusRingTest, MovesAmongTheButtonsATapCouldPressInReadingOrder) {
  EXPECT_EQ(names(focusableButtons(canvas)), (std::vector<std::string>{"Settings", "Rate", "Start", "Skins", "Box"}));

  canvas.find("Rate")->setActive(false);
  static_cast<Button*>(canvas.find("Box"))->setInteractable(false);
  canvas.find("Skins")->setAlpha(0);
  EXPECT_EQ(names(focusableButtons(canvas)), (std::vector<std::string>{"Settings", "Start"}))
      << "hidden, refusing and faded-out buttons are not for the ring";

  // Anything that stops taps over a button's middle keeps the ring off it.
  canvas.root().add<Image>(ImageDef{.widget = WidgetDef{.name = "Sheet", .rect = RectDef::at(Anchor::TopLeft, {0, 0}, {400, 400})},
                                    .raycastTarget = true});
  EXPECT_EQ(names(focusableButtons(canvas)), (std::vector<std::string>{"Start"}));
}

TEST_F(FocusRingTest, KeysMoveItTabWiseAndByDirection) {
  EXPECT_FALSE(ring.shown());
  EXPECT_EQ(canvas.find(FocusRing::kWidgetName), nullptr) << "nothing is made before the ring is wanted";

  struct Step {
    FocusMove move;
    const char* to;
  } steps[] = {
      {FocusMove::Down, "Start"},  // the first key only shows the ring, on the largest button
      {FocusMove::Next, "Skins"},     {FocusMove::Next, "Box"},       {FocusMove::Next, "Settings"},
      {FocusMove::Previous, "Box"},   {FocusMove::Left, "Skins"},     {FocusMove::Left, "Skins"},
      {FocusMove::Up, "Start"},       {FocusMove::Up, "Settings"},    {FocusMove::Right, "Rate"},
      {FocusMove::Down, "Box"},       {FocusMove::Up, "Start"},       {FocusMove::Right, "Start"},
  };
  for (const Step& s : steps) {
    ring.move(s.move);
    EXPECT_EQ(focusedName(), s.to) << "after move " << static_cast<int>(s.move);
  }

  ASSERT_TRUE(ring.press());
  EXPECT_EQ(clicks, (std::vector<std::string>{"Start"}));
}

TEST_F(FocusRingTest, TheRingIsDrawnOverEverythingAroundItsButtonAndGoesWithThePointer) {
  ASSERT_TRUE(ring.show());
  Widget* widget = canvas.find(FocusRing::kWidgetName);
  ASSERT_NE(widget, nullptr);
  canvas.update();
  const Rect& button = canvas.find("Start")->worldRect();
  const Rect& drawn = widget->worldRect();
  // The gap all round, give or take the whole pixels (two canvas units here) it is laid on.
  const float pixel = 1 / canvas.scaleFactor();
  EXPECT_NEAR(drawn.x, button.x - 10, 2 * pixel);
  EXPECT_NEAR(drawn.y, button.y - 10, 2 * pixel);
  EXPECT_NEAR(drawn.x + drawn.w, button.x + button.w + 10, 2 * pixel);
  EXPECT_NEAR(drawn.y + drawn.h, button.y + button.h + 10, 2 * pixel);
  EXPECT_NEAR(static_cast<Image*>(widget)->style().cornerRadius, 110, pixel) << "the button's pill, a gap further out";

  // A button that breathes makes few ring sizes, so their shapes are drawn once and kept.
  std::set<std::pair<float, float>> sizes;
  for (int step = 0; step <= 100; ++step) {
    canvas.find("Start")->setScale(glm::vec2(1 + 0.06f * static_cast<float>(step) / 100));
    ring.update();
    sizes.insert({widget->rect().size.x, widget->rect().size.y});
  }
  EXPECT_LE(sizes.size(), 9u);
  EXPECT_FALSE(widget->raycastTarget());

  // A window added after the ring was made still lies under it.
  addWindow("Later", {"Ok"});
  ring.update();
  EXPECT_EQ(focusedName(), "Ok");
  EXPECT_EQ(canvas.root().children().back()->name(), FocusRing::kWidgetName);

  ring.hide();
  EXPECT_FALSE(ring.shown());
  EXPECT_EQ(canvas.find(FocusRing::kWidgetName), nullptr);
  EXPECT_FALSE(ring.press());
  EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusRingTest, StaysOnTheTopWindowAndComesBackToTheButtonThatOpenedIt) {
  ring.show();
  ring.move(FocusMove::Next);
  ASSERT_EQ(focusedName(), "Skins");

  Group& outer = addWindow("SkinWindow", {"Buy", "Wear", "UIHide"});
  ring.update();
  EXPECT_EQ(focusedName(), "Buy") << "the window's largest button, the first of a tie";
  EXPECT_EQ(names(focusableButtons(canvas)), (std::vector<std::string>{"Buy", "Wear", "UIHide"}));
  ring.move(FocusMove::Right);
  ASSERT_EQ(focusedName(), "Wear");

  Group& inner = addWindow("CoinNotice", {"UIHide"});
  ring.update();
  EXPECT_EQ(focusedName(), "UIHide");
  EXPECT_EQ(ring.focused()->parent(), &inner);
  for (FocusMove m : {FocusMove::Next, FocusMove::Left, FocusMove::Up}) {
    ring.move(m);
    EXPECT_EQ(ring.focused()->parent(), &inner) << "nothing under the top window can be reached";
  }

  inner.setActive(false);
  ring.update();
  EXPECT_EQ(focusedName(), "Wear") << "back where it was before the inner window opened";
  outer.setActive(false);
  ring.update();
  EXPECT_EQ(focusedName(), "Skins");
}

TEST_F(FocusRingTest, AButtonThatGoesTakesTheRingToTheDefaultOrAwayWhenAskedTo) {
  ring.show();
  ring.move(FocusMove::Next);
  canvas.find("Skins")->setActive(false);
  ring.update(true);
  EXPECT_EQ(focusedName(), "Start");

  canvas.find("Start")->setActive(false);
  ring.update(false);
  EXPECT_FALSE(ring.shown());
  EXPECT_EQ(canvas.find(FocusRing::kWidgetName), nullptr);

  for (const char* name : {"Settings", "Rate", "Box"}) canvas.find(name)->setActive(false);
  EXPECT_FALSE(ring.show()) << "nothing to mark";
  EXPECT_FALSE(ring.move(FocusMove::Next));
}

}  // namespace
}  // namespace vt::ui
