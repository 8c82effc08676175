// What scripts see of the UI: the shown widgets in window pixels, and the names click takes.
#include "platform/ui/shown_widgets.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/base/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"

namespace vt::ui {
namespace {

// Two windows over a main screen, on a half-size window; each has a button called "UIHide".
class ShownWidgetsTest : public ::testing::Test {
 protected:
  // The lower layer holds one visible button with its text, one group without an area and one
  // image at alpha 0; the last two are there to be left out of the listing. Both windows are added
  // after it, so they come later in the order that the tests compare.
  void SetUp() override {
    log::setStdoutEnabled(false);
    Widget& root = canvas.root();
    main = &root.add<Group>(WidgetDef{.name = "MainUI", .rect = RectDef::stretch()});
    start = &button(*main, "GameStart", RectDef::at(Anchor::Bottom, {0, -360}, {680, 220}));
    start->add<Label>(LabelDef{.widget = {.name = "GameStartText", .rect = RectDef::stretch()}, .text = "Play"});
    main->add<Group>(WidgetDef{.name = "Empty", .rect = RectDef::at(Anchor::Center, {0, 0}, {0, 0})});
    main->add<Image>(ImageDef{.widget = {.name = "Faded", .rect = RectDef::stretch(), .alpha = 0}});
    skins = &window("SkinManager");
    gift = &window("LevelGift");
  }

  Button& button(Widget& parent, const std::string& name, RectDef rect) {
    // The callback keeps a copy of the name but only a reference to the parent, so the parent has
    // to live as long as the button can be clicked. It records the direct parent, so a click in
    // either window leaves the same "Panel.UIHide".
    return parent.add<Button>(ButtonDef{.widget = {.name = name, .rect = rect}, .onClick = [this, name, &parent] {
                                          clicks.push_back(parent.name() + "." + name);
                                        }});
  }
  Group& window(const std::string& name) {
    // Only the window itself starts inactive; its panel and button stay active. One
    // setActive(true) on the window is therefore enough to bring its button into the listing.
    Group& w = canvas.root().add<Group>(WidgetDef{.name = name, .rect = RectDef::stretch(), .active = false});
    Group& panel = w.add<Group>(WidgetDef{.name = "Panel", .rect = RectDef::at(Anchor::Center, {0, 0}, {800, 800})});
    button(panel, "UIHide", RectDef::at(Anchor::TopRight, {-20, 20}, {100, 100}));
    return w;
  }
  std::map<std::string, ShownWidget> byName() {
    std::map<std::string, ShownWidget> out;
    // Entries are keyed by the plain widget name and a later one overwrites an earlier one. Use
    // this only while the name looked up is shown once; with both windows open "UIHide" would give
    // just the last.
    for (const ShownWidget& s : shownWidgets(canvas)) out[s.widget->name()] = s;
    return out;
  }

  Canvas canvas{{.screenSize = {540, 960}}};
  Group* main = nullptr;
  Button* start = nullptr;
  Group* skins = nullptr;
  Group* gift = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(ShownWidgetsTest, ListsWhatIsShownInWindowPixelsParentsFirst) {
  const std::vector<ShownWidget> shown = shownWidgets(canvas);
  std::vector<std::string> names;
  for (const ShownWidget& s : shown) names.push_back(s.widget->name());
  EXPECT_EQ(names, (std::vector<std::string>{"MainUI", "GameStart", "GameStartText"}))
      << "no hidden windows, nothing faded out or without an area, no canvas root";
  // The 680 x 220 units become 340 x 110 pixels and the offset of -360 becomes -180. Centred
  // across 540 pixels that gives x = (540 - 340) / 2 = 100, and the lower edge stands 180 above
  // the bottom, so y = 670.
  EXPECT_EQ(shown[1].rect, (Rect{100, 960 - 180 - 110, 340, 110})) << "half the reference size";
  EXPECT_EQ(kindName(shown[1].widget->kind()), "button");
  EXPECT_TRUE(shown[1].pressable);
  EXPECT_EQ(shown[1].click, "GameStart");
  EXPECT_EQ(kindName(shown[2].widget->kind()), "label");
  EXPECT_FALSE(shown[2].pressable);
  // A widget that cannot be clicked has an empty click name, which the next test uses to pick out
  // the buttons.
  EXPECT_EQ(shown[2].click, "");

  start->setInteractable(false);
  EXPECT_FALSE(byName()["GameStart"].pressable);
  EXPECT_EQ(byName()["GameStart"].click, "GameStart") << "still the name it goes by";
}

TEST_F(ShownWidgetsTest, ButtonsSharingANameGoByTheirWindowsName) {
  skins->setActive(true);
  EXPECT_EQ(byName()["UIHide"].click, "UIHide") << "alone on the screen";
  gift->setActive(true);
  std::vector<std::string> names;
  for (const ShownWidget& s : shownWidgets(canvas)) {
    if (!s.click.empty()) names.push_back(s.click);
  }
  // "Panel.UIHide" would fit both buttons, so the panel's name is passed over for the window's,
  // the nearest ancestor that differs.
  EXPECT_EQ(names, (std::vector<std::string>{"GameStart", "SkinManager.UIHide", "LevelGift.UIHide"}));

  // Two of one name in one window: the nearer parent tells them apart.
  Widget& other = gift->add<Group>(WidgetDef{.name = "Footer", .rect = RectDef::stretch()});
  // The footer hangs directly on the gift window, so "LevelGift.UIHide" now fits two buttons and
  // no longer serves as a name for either.
  button(other, "UIHide", RectDef::at(Anchor::Bottom, {0, -20}, {100, 100}));
  names.clear();
  for (const ShownWidget& s : shownWidgets(canvas)) {
    if (s.widget->name() == "UIHide") names.push_back(s.click);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"SkinManager.UIHide", "LevelGift.Panel.UIHide", "Footer.UIHide"}))
      << "both windows have a Panel: the gift's is named by the path down to it";
  // The button was the only child added to the panel, so front() is that button and the lookup is
  // checked by identity, not by name.
  EXPECT_EQ(findShownButton(canvas, "LevelGift.Panel.UIHide").button, gift->find("Panel")->children().front().get());
}

TEST_F(ShownWidgetsTest, ClickTakesEitherNameAndRefusesAmbiguousOrUnknownOnesOnce) {
  skins->setActive(true);
  gift->setActive(true);
  log::Capture capture;
  EXPECT_FALSE(canvas.click("UIHide"));
  // The last part of this name is shown twice, but under no parent called "Shop", so it counts as
  // unknown and not as ambiguous.
  EXPECT_FALSE(canvas.click("Shop.UIHide"));
  EXPECT_FALSE(canvas.click("Nowhere"));
  ASSERT_EQ(capture.lines().size(), 3u) << "each refusal is one line";
  const std::string shown = "shown: GameStart, SkinManager.UIHide, LevelGift.UIHide";
  EXPECT_EQ(capture.lines()[0], "click: \"UIHide\" is 2 shown buttons; " + shown);
  EXPECT_EQ(capture.lines()[1], "click: no visible button \"Shop.UIHide\"; " + shown);
  EXPECT_EQ(capture.lines()[2], "click: no visible button \"Nowhere\"; " + shown);
  EXPECT_TRUE(clicks.empty());

  EXPECT_TRUE(canvas.click("LevelGift.UIHide"));
  EXPECT_TRUE(canvas.click("MainUI.GameStart")) << "the long form works for a lone button too";
  // The refused clicks above left nothing here, and the two accepted ones ran their callbacks once
  // each, in order.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Panel.UIHide", "MainUI.GameStart"}));
  const Widget* giftPanel = gift->find("Panel");
  EXPECT_EQ(findShownButton(canvas, "LevelGift.UIHide").button, giftPanel->children().front().get());

  start->setInteractable(false);
  // Drops the three earlier refusals, so the comparison below sees only the line of the next
  // click.
  capture.clear();
  EXPECT_FALSE(canvas.click("GameStart"));
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"click: \"GameStart\" is shown but cannot be pressed now"});
}

}  // namespace
}  // namespace vt::ui
