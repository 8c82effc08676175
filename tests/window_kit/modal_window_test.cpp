// A window made the way every window of the game is: a manager, a layout builder that calls the
// kit, and a [ui] table. The kit wires the backdrop, panel, title, close button, the window
// animation and the touch gate.
#include "window_kit/modal_window.hpp"

#include <fstream>
#include <sstream>

#include "core/registered.hpp"
#include "platform/engine/config_reader.hpp"
#include "window_kit/ui_sheet.hpp"
#include "window_kit/window_anime_manager.hpp"
#include "screens/screens_test_support.hpp"

namespace vt::test {
namespace {

// The manager of the sample window: what a real window's manager holds of the kit.
class SampleWindow : public Registered<SampleWindow> {
 public:
  static inline SampleWindow* Instance = nullptr;
  SampleWindow() : Registered(Instance, this) {}

  ModalWindow window;
  void UIShow() { window.Show(); }
  void UIHide() { window.Hide(); }
};

// The sample's table, added to the game's own [ui] tables as a window's table would be.
constexpr const char* kSampleTable = R"(
[ui.sample]
panel = { look = "window_panel", size = [800, 900] }
)";

UiSheet SheetWithSample(std::string extra = kSampleTable) {
  std::ifstream file(std::filesystem::path(VT_ASSET_DIR) / "scene.toml");
  std::stringstream text;
  text << file.rdbuf() << extra;
  return UiSheet(ConfigReader::parse(text.str(), "scene.toml").section("ui"));
}

class ModalWindowTest : public ScreensTest {
 protected:
  explicit ModalWindowTest(WindowGate gate = WindowGate::ClosedWhileOpen) {
    auto& manager = world->scene().createObject("SampleWindow").addComponent<SampleWindow>();
    sample = &manager;
    manager.window = BuildModalWindow(screens->canvas().root(), SheetWithSample(), manager,
                                      ModalWindowDef{.className = "SampleWindow",
                                                     .table = "sample",
                                                     .titleKey = "TxtSetting",
                                                     .gate = gate,
                                                     .onClose = [&manager] { manager.UIHide(); },
                                                     .cellPanel = false});
  }

  ModalWindow& window() { return sample->window; }
  bool panelAtRest() { return window().content()->rect().offset.x == WindowAnimeManager::kOpenX; }

  SampleWindow* sample = nullptr;
};

TEST_F(ModalWindowTest, OpensOverTheScreensAndClosesByItsCloseButton) {
  ASSERT_TRUE(click("GameStart"));
  ASSERT_FALSE(gateClosed());
  EXPECT_FALSE(window().IsShown()) << "built hidden";

  sample->UIShow();
  frames(1);
  EXPECT_TRUE(window().IsShown());
  EXPECT_TRUE(gateClosed()) << "a tap on the window never shoots";
  EXPECT_EQ(window().root()->name(), "SampleWindow");
  ASSERT_NE(window().title(), nullptr);
  EXPECT_EQ(window().title()->text(), "Settings");
  EXPECT_FALSE(window().closeButton()->activeSelf()) << "the close button waits for the backdrop";
  EXPECT_FALSE(screens->click("UIHide"));

  seconds(0.4);
  EXPECT_TRUE(window().closeButton()->activeSelf());
  EXPECT_TRUE(panelAtRest());
  ASSERT_TRUE(click("SampleWindow.UIHide"));
  EXPECT_FALSE(gateClosed());
  EXPECT_TRUE(window().IsShown()) << "still sliding out";
  seconds(0.4);
  EXPECT_FALSE(window().IsShown());
  EXPECT_EQ(window().content()->rect().offset.x, WindowAnimeManager::kLeaveX);
}

TEST_F(ModalWindowTest, TheBackdropTakesTapsBesideThePanel) {
  ASSERT_TRUE(click("GameStart"));
  sample->UIShow();
  seconds(0.4);
  // A corner of the screen, far outside the panel, where the match would otherwise get the tap.
  EXPECT_TRUE(screens->pointerDown({10.f, 900.f}));
  screens->pointerUp({10.f, 900.f});
  EXPECT_TRUE(window().IsShown());
}

class WindowOverTheMainScreenTest : public ModalWindowTest {
 protected:
  WindowOverTheMainScreenTest() : ModalWindowTest(WindowGate::ClosedWhileOpenUnlessMainScreen) {}
};

TEST_F(WindowOverTheMainScreenTest, ClosingLeavesTheGateToTheMainScreen) {
  ASSERT_TRUE(screens->mainUI().isShown());
  sample->UIShow();
  seconds(0.4);
  sample->UIHide();
  EXPECT_TRUE(gateClosed()) << "the main screen is still up";

  ASSERT_TRUE(click("GameStart"));
  sample->UIShow();
  seconds(0.4);
  sample->UIHide();
  EXPECT_FALSE(gateClosed()) << "over the match, closing gives the taps back";
}

TEST_F(ScreensTest, AWindowTableWithoutItsPanelStopsWithTheKeyNamed) {
  auto& manager = world->scene().createObject("Broken").addComponent<WindowAnimeManager>();
  const UiSheet sheet = SheetWithSample("\n[ui.broken]\ntitle = { size = [10, 10] }\n");
  try {
    BuildModalWindow(screens->canvas().root(), sheet, manager,
                     ModalWindowDef{.className = "Broken",
                                    .table = "broken",
                                    .titleKey = "",
                                    .gate = WindowGate::Untouched,
                                    .onClose = {},
                                    .cellPanel = false});
    FAIL() << "a window without a panel was built";
  } catch (const ConfigError& e) {
    EXPECT_NE(std::string(e.what()).find("ui.broken.panel"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vt::test
