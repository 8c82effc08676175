// Playing the real screens with keys and a pad: shots through the touch gate, Escape through
// nested windows and back out of a match, the ring on the screens and over the match.
#include "screens/focus/player_keys.hpp"

#include <fstream>
#include <sstream>

#include "core/registered.hpp"
#include "platform/engine/config_reader.hpp"
#include "screens/screens_test_support.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/modal_window.hpp"

namespace vt::test {
namespace {

// Two windows as the game's windows are made: a manager holding what the window kit built.
template <int N>
class KitWindow : public Registered<KitWindow<N>> {
 public:
  // One pointer for each N: the number makes OuterWindow and InnerWindow separate types, so both
  // can be registered at the same time.
  static inline KitWindow* Instance = nullptr;
  KitWindow() : Registered<KitWindow<N>>(Instance, this) {}
  ModalWindow window;
  void UIShow() { window.Show(); }
  void UIHide() { window.Hide(); }
};
using OuterWindow = KitWindow<1>;
using InnerWindow = KitWindow<2>;

// Appends two window tables to the text of the game's scene.toml before parsing, so the test
// windows share one sheet with all that the real file defines. The leading newline keeps the first
// header on its own line even if the file ends without one.
UiSheet SheetWithWindows() {
  std::ifstream file(std::filesystem::path(VT_ASSET_DIR) / "scene.toml");
  std::stringstream text;
  text << file.rdbuf() << "\n[ui.outer]\npanel = { look = \"window_panel\", size = [900, 1100] }\n"
       << "[ui.inner]\npanel = { look = \"window_panel\", size = [700, 500] }\n";
  return UiSheet(ConfigReader::parse(text.str(), "scene.toml").section("ui"));
}

// The name must be one the parser knows, since its result is dereferenced unchecked; the same
// holds for Pad.
KeyPress Key(const char* name) { return *parseKeyPress(name); }
KeyPress Pad(const char* name) { return *parsePadButton(name); }

class PlayerKeysTest : public ScreensTest {
 protected:
  PlayerKeysTest() {
    const UiSheet sheet = SheetWithWindows();
    outer = &addWindow<OuterWindow>(sheet, "OuterWindow", "outer");
    inner = &addWindow<InnerWindow>(sheet, "InnerWindow", "inner");
  }

  // Creates the manager first, because both the window and its close callback need it. The
  // callback captures the component in the scene, not a local copy, so it stays usable after this
  // function returns. ClosedWhileOpen is what makes an open window stop shots in these tests.
  template <typename W>
  W& addWindow(const UiSheet& sheet, const char* name, const char* table) {
    auto& manager = world->scene().createObject(name).template addComponent<W>();
    manager.window = BuildModalWindow(screens->canvas().root(), sheet, manager,
                                      ModalWindowDef{.className = name,
                                                     .table = table,
                                                     .titleKey = "",
                                                     .gate = WindowGate::ClosedWhileOpen,
                                                     .onClose = [&manager] { manager.UIHide(); },
                                                     .cellPanel = false});
    return manager;
  }

  PlayerKeys& keys() { return screens->keys(); }
  /// Frames as the app runs them: the keys look after the ring after each.
  void play(double s) {
    // Turns seconds into whole frames at 60 a second: 0.5 becomes 30 and 1.0 / 60 becomes 1.
    // Adding 0.5 before the cast keeps a product just under a whole number from losing a frame.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
      frames(1);
      keys().afterFrame();
    }
  }
  /// One key or button, then the frame that acts on what it queued.
  void press(const KeyPress& key) {
    keys().press(key);
    play(1.0 / 60);
  }
  // Balls still waiting to be shot, so every shot lowers this by one.
  std::size_t queued() { return gm().BallsList.size(); }
  std::string ringed() { return keys().ring().focused() ? keys().ring().focused()->name() : "(none)"; }
  /// Starts a match and waits until it takes shots.
  void startMatch() {
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
    // carries on.
    ASSERT_TRUE(click("GameStart"));
    play(0.3);
    ASSERT_FALSE(gateClosed());
  }

  OuterWindow* outer = nullptr;
  InnerWindow* inner = nullptr;
};

TEST_F(PlayerKeysTest, SpaceShootsThroughTheTouchGateAndAClosedGateTakesNoShot) {
  startMatch();
  // Every later count is measured from this one. Space and A bring it to before - 2, it must hold
  // there while the window is open, and the A after closing makes it before - 3.
  const std::size_t before = queued();
  press(Key("space"));
  EXPECT_EQ(queued(), before - 1) << "Space is a tap in the shooting area";
  play(0.5);
  press(Pad("a"));
  EXPECT_EQ(queued(), before - 2) << "so is a pad's A while no ring is shown";

  outer->UIShow();
  play(0.5);
  ASSERT_TRUE(gateClosed());
  press(Key("space"));
  EXPECT_EQ(queued(), before - 2) << "the window holds the gate closed";
  press(Pad("a"));
  EXPECT_EQ(queued(), before - 2) << "A shows the ring on the window instead";
  // Two steps up from the ringed button is the window's root, which proves the ring landed inside
  // the window and not on a HUD button behind it.
  EXPECT_EQ(keys().ring().focused()->parent()->parent()->name(), "OuterWindow");

  press(Key("escape"));
  play(0.5);
  ASSERT_FALSE(gateClosed());
  EXPECT_FALSE(keys().ring().shown()) << "back in the match, the ring steps aside";
  press(Pad("a"));
  EXPECT_EQ(queued(), before - 3);
}

TEST_F(PlayerKeysTest, EscapeClosesTheTopWindowThenTheOneUnderItThenLeavesTheMatch) {
  startMatch();
  outer->UIShow();
  play(0.5);
  inner->UIShow();
  play(0.5);

  press(Key("escape"));
  play(0.5);
  EXPECT_FALSE(inner->window.IsShown());
  EXPECT_TRUE(outer->window.IsShown()) << "only the top window closes";

  press(Pad("b"));
  play(0.5);
  EXPECT_FALSE(outer->window.IsShown());
  EXPECT_FALSE(screens->mainUI().isShown()) << "the match is still on";

  // Taken just before Escape, so the check below counts the one cue of leaving the match and not
  // those of the windows closed earlier.
  const std::size_t cuesBefore = buttonSounds();
  press(Key("escape"));
  EXPECT_TRUE(screens->mainUI().isShown()) << "with no window, back is the main screen";
  EXPECT_TRUE(gateClosed());
  EXPECT_EQ(buttonSounds(), cuesBefore + 1);
  EXPECT_FALSE(gm().BallsList.empty()) << "the level is built again behind the main screen";

  // A second Escape at the main screen must change nothing, so the screen has to be still shown
  // after it.
  press(Key("escape"));
  EXPECT_TRUE(screens->mainUI().isShown()) << "the main screen has nothing to go back to";
}

TEST_F(PlayerKeysTest, EscapeOnTheResultScreenGoesHome) {
  startMatch();
  failLevel();
  // Checked first, so that the panel being off at the end can only come from Escape and not from a
  // result screen that never opened.
  ASSERT_TRUE(screens->gameOverUI().gameOverUI.get()->activeSelf());
  press(Key("escape"));
  EXPECT_TRUE(screens->mainUI().isShown());
  EXPECT_FALSE(screens->gameOverUI().gameOverUI.get()->activeSelf());
}

TEST_F(PlayerKeysTest, EnterShowsTheRingThenPressesAndTheMatchTakesTheRingAway) {
  EXPECT_FALSE(keys().ring().shown());
  press(Key("return"));
  EXPECT_EQ(ringed(), "GameStart") << "the first press only shows the ring, on the screen's main action";
  EXPECT_TRUE(screens->mainUI().isShown());

  // Tab goes round every button a tap could reach and comes back.
  const std::vector<ui::Button*> buttons = ui::focusableButtons(screens->canvas());
  // One Tab for each button: with n buttons, n steps from GameStart make a full round. A button
  // the ring skips, or one it visits beyond this list, would end the round somewhere else.
  for (std::size_t i = 0; i < buttons.size(); ++i) press(Key("tab"));
  EXPECT_EQ(ringed(), "GameStart");
  // One step back and one forward must cancel out, whichever button is the neighbour.
  press(Key("shift+tab"));
  press(Key("tab"));
  EXPECT_EQ(ringed(), "GameStart");

  press(Key("return"));
  EXPECT_FALSE(screens->mainUI().isShown()) << "the second press starts the match";
  EXPECT_FALSE(keys().ring().shown());
  // Looked up in the canvas as well, so the ring's own state and what the canvas holds are both
  // checked.
  EXPECT_EQ(screens->canvas().find(ui::FocusRing::kWidgetName), nullptr);
}

TEST_F(PlayerKeysTest, ThePointerTakesTheRingAway) {
  press(Key("tab"));
  ASSERT_TRUE(keys().ring().shown());
  // Stands for a use of the mouse or a finger; the ring must go at once, as no frame is played
  // before the checks.
  keys().pointerUsed();
  EXPECT_FALSE(keys().ring().shown());
  EXPECT_EQ(screens->canvas().find(ui::FocusRing::kWidgetName), nullptr);
}

// Needs no fixture, since ActionFor turns a press into an action without a screen or match. Return
// always asks for Press and Space for Shoot, while a pad's A asks for PressOrShoot, which is
// settled later by whether a ring is in use. The letter a and the pad's A share a name but not a
// meaning, hence the two parsing helpers.
TEST(PlayerKeysTable, KeysAndButtonsAskForTheirActions) {
  struct Case {
    KeyPress press;
    PlayerAction action;
  } cases[] = {
      {Key("tab"), PlayerAction::FocusNext},       {Key("shift+tab"), PlayerAction::FocusPrevious},
      {Key("up"), PlayerAction::FocusUp},          {Key("left"), PlayerAction::FocusLeft},
      {Pad("dpdown"), PlayerAction::FocusDown},    {Pad("dpright"), PlayerAction::FocusRight},
      {Key("return"), PlayerAction::Press},        {Key("keypad enter"), PlayerAction::Press},
      {Pad("a"), PlayerAction::PressOrShoot},      {Key("space"), PlayerAction::Shoot},
      {Key("escape"), PlayerAction::Back},         {Pad("b"), PlayerAction::Back},
      {Key("a"), PlayerAction::None},              {Pad("x"), PlayerAction::None},
  };
  for (const Case& c : cases) EXPECT_EQ(ActionFor(c.press), c.action) << c.press.text();
}

}  // namespace
}  // namespace vt::test
